/*
 * Maps each of the 256 byte values to a text for the character-set lists. It looks the value up in
 * a fixed table and passes the entry through Qt's translation under the ByteDescriptions context.
 * The QT_TRANSLATE_NOOP markers only let the translation tools collect the texts at build time, so
 * the table holds the untranslated source strings. The translation is picked at each call, so the
 * result follows whatever catalogue is loaded at that moment.
 */
#include "charsets/ByteDescriptions.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by byte value; four bytes to a line. The mnemonics and symbols read
// the same in every language; the words are translated.
constexpr std::array<const char*, 256> kDescriptions = {
    "NULL / ^@", "SOH / ^A", "STX / ^B", "ETX / ^C",
    "EOT / ^D", "ENQ / ^E", "ACK / ^F", "BEL / ^G",
    "BS / ^H", "HT / ^I", "LF / ^J", "VT / ^K",
    "FF / ^L", "CR / ^M", "SO / ^N", "SI / ^O",
    "DLE / ^P", "DC1 / ^Q", "DC2 / ^R", "DC3 / ^S",
    "DC4 / ^T", "NAK / ^U", "SYN / ^V", "ETB / ^W",
    "CAN / ^X", "EM / ^Y", "SUB / ^Z", "ESC / ^[",
    "FS / ^\\", "GS / ^]", "RS / ^^", "US / ^_",
    QT_TRANSLATE_NOOP("ByteDescriptions", "SP / Space"), QT_TRANSLATE_NOOP("ByteDescriptions", "Exclamation point"), QT_TRANSLATE_NOOP("ByteDescriptions", "Double Quote"), QT_TRANSLATE_NOOP("ByteDescriptions", "Number sign"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Dollar"), QT_TRANSLATE_NOOP("ByteDescriptions", "Percent"), QT_TRANSLATE_NOOP("ByteDescriptions", "Ampersand"), QT_TRANSLATE_NOOP("ByteDescriptions", "Single Quote"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Left parenthes"), QT_TRANSLATE_NOOP("ByteDescriptions", "Right parenthes"), QT_TRANSLATE_NOOP("ByteDescriptions", "Multiplication"), QT_TRANSLATE_NOOP("ByteDescriptions", "Plus"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Comma"), QT_TRANSLATE_NOOP("ByteDescriptions", "Hyphen / Minus"), QT_TRANSLATE_NOOP("ByteDescriptions", "Period / Full stop"), QT_TRANSLATE_NOOP("ByteDescriptions", "Slash"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Digit"), QT_TRANSLATE_NOOP("ByteDescriptions", "Colon"), QT_TRANSLATE_NOOP("ByteDescriptions", "Semi colon"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Less than"), QT_TRANSLATE_NOOP("ByteDescriptions", "Equal"), QT_TRANSLATE_NOOP("ByteDescriptions", "Greater than"), QT_TRANSLATE_NOOP("ByteDescriptions", "Question mark"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "At"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Capital letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Left bracket"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Backslash"), QT_TRANSLATE_NOOP("ByteDescriptions", "Right bracket"), QT_TRANSLATE_NOOP("ByteDescriptions", "Hat / circumflex"), QT_TRANSLATE_NOOP("ByteDescriptions", "Underscore"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Small letter"), QT_TRANSLATE_NOOP("ByteDescriptions", "Left brace"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "Pipe / Vertical bar"), QT_TRANSLATE_NOOP("ByteDescriptions", "Right brace"), QT_TRANSLATE_NOOP("ByteDescriptions", "Tilde"), "DEL",
    QT_TRANSLATE_NOOP("ByteDescriptions", "Euro (similar)"), "", QT_TRANSLATE_NOOP("ByteDescriptions", "comma"), QT_TRANSLATE_NOOP("ByteDescriptions", "written f"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "double commas"), QT_TRANSLATE_NOOP("ByteDescriptions", "ellipsis dots"), QT_TRANSLATE_NOOP("ByteDescriptions", "dagger / obelisk"), QT_TRANSLATE_NOOP("ByteDescriptions", "double dagger / diesis"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "hat / circumflex"), QT_TRANSLATE_NOOP("ByteDescriptions", "permillage"), QT_TRANSLATE_NOOP("ByteDescriptions", "S check"), "<",
    QT_TRANSLATE_NOOP("ByteDescriptions", "OE as ligature"), "", QT_TRANSLATE_NOOP("ByteDescriptions", "Z check"), "",
    "", QT_TRANSLATE_NOOP("ByteDescriptions", "inverted apostrophe"), QT_TRANSLATE_NOOP("ByteDescriptions", "apostrophe"), QT_TRANSLATE_NOOP("ByteDescriptions", "inverted double apostrophes"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "double apostrophes"), QT_TRANSLATE_NOOP("ByteDescriptions", "bullet"), QT_TRANSLATE_NOOP("ByteDescriptions", "minus"), QT_TRANSLATE_NOOP("ByteDescriptions", "dash"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "tilde"), "TM", QT_TRANSLATE_NOOP("ByteDescriptions", "s check"), ">",
    QT_TRANSLATE_NOOP("ByteDescriptions", "oe as ligature"), "", QT_TRANSLATE_NOOP("ByteDescriptions", "z check"), QT_TRANSLATE_NOOP("ByteDescriptions", "Y umlaut / dieresis"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "SP / space"), QT_TRANSLATE_NOOP("ByteDescriptions", "inverted exclamation point"), QT_TRANSLATE_NOOP("ByteDescriptions", "cent"), QT_TRANSLATE_NOOP("ByteDescriptions", "pound"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "otimes"), QT_TRANSLATE_NOOP("ByteDescriptions", "(used insted of CR)"), QT_TRANSLATE_NOOP("ByteDescriptions", "pipe"), QT_TRANSLATE_NOOP("ByteDescriptions", "section number sign"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "umlaut / dieresis"), QT_TRANSLATE_NOOP("ByteDescriptions", "copyright"), QT_TRANSLATE_NOOP("ByteDescriptions", "raised a"), "<<",
    QT_TRANSLATE_NOOP("ByteDescriptions", "negation"), QT_TRANSLATE_NOOP("ByteDescriptions", "hyphen"), QT_TRANSLATE_NOOP("ByteDescriptions", "copyright"), QT_TRANSLATE_NOOP("ByteDescriptions", "bar / macron"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "degree"), QT_TRANSLATE_NOOP("ByteDescriptions", "plus-minus"), QT_TRANSLATE_NOOP("ByteDescriptions", "square"), QT_TRANSLATE_NOOP("ByteDescriptions", "cube"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "mu"), QT_TRANSLATE_NOOP("ByteDescriptions", "paragraph sign / pilcrow"), QT_TRANSLATE_NOOP("ByteDescriptions", "dot"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "cedilla accent"), QT_TRANSLATE_NOOP("ByteDescriptions", "raised to 1"), QT_TRANSLATE_NOOP("ByteDescriptions", "raised to 0"), ">>",
    "1/4", "1/2", "3/4", QT_TRANSLATE_NOOP("ByteDescriptions", "inverted question mark"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "A grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "A acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "A hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "A tilde"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "A umlaut"), QT_TRANSLATE_NOOP("ByteDescriptions", "A with circle"), QT_TRANSLATE_NOOP("ByteDescriptions", "AE as ligature"), QT_TRANSLATE_NOOP("ByteDescriptions", "C cedilla"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "E grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "E acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "E hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "E umlaut"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "I grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "I acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "I hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "I umlaut"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "(used instead of HT)"), QT_TRANSLATE_NOOP("ByteDescriptions", "N tilde"), QT_TRANSLATE_NOOP("ByteDescriptions", "O grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "O acute"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "O hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "O tilde"), QT_TRANSLATE_NOOP("ByteDescriptions", "O umlaut"), QT_TRANSLATE_NOOP("ByteDescriptions", "times"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "O with slash"), QT_TRANSLATE_NOOP("ByteDescriptions", "U grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "U acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "U hat"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "U umlaut"), QT_TRANSLATE_NOOP("ByteDescriptions", "Y acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "(used instead of SP)"), QT_TRANSLATE_NOOP("ByteDescriptions", "beta"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "a grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "a acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "a hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "a tilde"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "a umlaut"), QT_TRANSLATE_NOOP("ByteDescriptions", "a with ring"), QT_TRANSLATE_NOOP("ByteDescriptions", "ae as ligature"), QT_TRANSLATE_NOOP("ByteDescriptions", "c cedilla"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "e grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "e acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "e hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "e umlaut"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "i grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "i acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "i hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "i umlaut"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "delta"), QT_TRANSLATE_NOOP("ByteDescriptions", "n tilde"), QT_TRANSLATE_NOOP("ByteDescriptions", "o grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "o acute"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "o hat"), QT_TRANSLATE_NOOP("ByteDescriptions", "o tilde"), QT_TRANSLATE_NOOP("ByteDescriptions", "o umlaut"), QT_TRANSLATE_NOOP("ByteDescriptions", "division"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "o with slash"), QT_TRANSLATE_NOOP("ByteDescriptions", "u grave"), QT_TRANSLATE_NOOP("ByteDescriptions", "u acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "u hat"),
    QT_TRANSLATE_NOOP("ByteDescriptions", "u umlaut"), QT_TRANSLATE_NOOP("ByteDescriptions", "y acute"), QT_TRANSLATE_NOOP("ByteDescriptions", "(used insted of LF)"), QT_TRANSLATE_NOOP("ByteDescriptions", "y umlaut"),
};

} // namespace

// An unsigned char can only hold 0..255, and the table has exactly 256 entries, so every argument
// indexes a real entry without a range check.
QString ByteDescription(unsigned char byte)
{
    // The context passed here must be the same as the one in the markers, or a loaded translation
    // is not found. Entries written without a marker, such as the control mnemonics and the
    // fractions, also go through translate. With no catalogue entry for them, they come back
    // exactly as written. QCoreApplication::translate returns the source text whenever no
    // translation matches, so an untranslated language shows the table's own words.
    return QCoreApplication::translate("ByteDescriptions", kDescriptions[byte]);
}
