#include "charsets/ByteDescriptions.h"

#include <array>

namespace {

// Indexed by byte value; four bytes to a line.
const std::array<std::string, 256> kDescriptions = {
    "NULL / ^@", "SOH / ^A", "STX / ^B", "ETX / ^C",
    "EOT / ^D", "ENQ / ^E", "ACK / ^F", "BEL / ^G",
    "BS / ^H", "HT / ^I", "LF / ^J", "VT / ^K",
    "FF / ^L", "CR / ^M", "SO / ^N", "SI / ^O",
    "DLE / ^P", "DC1 / ^Q", "DC2 / ^R", "DC3 / ^S",
    "DC4 / ^T", "NAK / ^U", "SYN / ^V", "ETB / ^W",
    "CAN / ^X", "EM / ^Y", "SUB / ^Z", "ESC / ^[",
    "FS / ^\\", "GS / ^]", "RS / ^^", "US / ^_",
    "SP / Space", "Exclamation point", "Double Quote", "Number sign",
    "Dollar", "Percent", "Ampersand", "Single Quote",
    "Left parenthes", "Right parenthes", "Multiplication", "Plus",
    "Comma", "Hyphen / Minus", "Period / Full stop", "Slash",
    "Digit", "Digit", "Digit", "Digit",
    "Digit", "Digit", "Digit", "Digit",
    "Digit", "Digit", "Colon", "Semi colon",
    "Less than", "Equal", "Greater than", "Question mark",
    "At", "Capital letter", "Capital letter", "Capital letter",
    "Capital letter", "Capital letter", "Capital letter", "Capital letter",
    "Capital letter", "Capital letter", "Capital letter", "Capital letter",
    "Capital letter", "Capital letter", "Capital letter", "Capital letter",
    "Capital letter", "Capital letter", "Capital letter", "Capital letter",
    "Capital letter", "Capital letter", "Capital letter", "Capital letter",
    "Capital letter", "Capital letter", "Capital letter", "Left bracket",
    "Backslash", "Right bracket", "Hat / circumflex", "Underscore",
    "Grave", "Small letter", "Small letter", "Small letter",
    "Small letter", "Small letter", "Small letter", "Small letter",
    "Small letter", "Small letter", "Small letter", "Small letter",
    "Small letter", "Small letter", "Small letter", "Small letter",
    "Small letter", "Small letter", "Small letter", "Small letter",
    "Small letter", "Small letter", "Small letter", "Small letter",
    "Small letter", "Small letter", "Small letter", "Left brace",
    "Pipe / Vertical bar", "Right brace", "Tilde", "DEL",
    "Euro (similar)", "", "comma", "written f",
    "double commas", "ellipsis dots", "dagger / obelisk", "double dagger / diesis",
    "hat / circumflex", "permillage", "S check", "<",
    "OE as ligature", "", "Z check", "",
    "", "inverted apostrophe", "apostrophe", "inverted double apostrophes",
    "double apostrophes", "bullet", "minus", "dash",
    "tilde", "TM", "s check", ">",
    "oe as ligature", "", "z check", "Y umlaut / dieresis",
    "SP / space", "inverted exclamation point", "cent", "pound",
    "otimes", "(used insted of CR)", "pipe", "section number sign",
    "umlaut / dieresis", "copyright", "raised a", "<<",
    "negation", "hyphen", "copyright", "bar / macron",
    "degree", "plus-minus", "square", "cube",
    "acute", "mu", "paragraph sign / pilcrow", "dot",
    "cedilla accent", "raised to 1", "raised to 0", ">>",
    "1/4", "1/2", "3/4", "inverted question mark",
    "A grave", "A acute", "A hat", "A tilde",
    "A umlaut", "A with circle", "AE as ligature", "C cedilla",
    "E grave", "E acute", "E hat", "E umlaut",
    "I grave", "I acute", "I hat", "I umlaut",
    "(used instead of HT)", "N tilde", "O grave", "O acute",
    "O hat", "O tilde", "O umlaut", "times",
    "O with slash", "U grave", "U acute", "U hat",
    "U umlaut", "Y acute", "(used instead of SP)", "beta",
    "a grave", "a acute", "a hat", "a tilde",
    "a umlaut", "a with ring", "ae as ligature", "c cedilla",
    "e grave", "e acute", "e hat", "e umlaut",
    "i grave", "i acute", "i hat", "i umlaut",
    "delta", "n tilde", "o grave", "o acute",
    "o hat", "o tilde", "o umlaut", "division",
    "o with slash", "u grave", "u acute", "u hat",
    "u umlaut", "y acute", "(used insted of LF)", "y umlaut",
};

} // namespace

const std::string& ByteDescription(unsigned char byte)
{
    return kDescriptions[byte];
}
