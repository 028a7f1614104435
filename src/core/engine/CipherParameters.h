#pragma once
// The ten construction parameters of one cipher run, in their fixed order.
#include "secrets/SecretString.h"

#include <string>

struct CipherParameters
{
    SecretString key;       // the key text; lengthened by the engine when shorter than 5 bytes
    std::string input;      // text mode: the text; file mode: the input path
    std::string output;     // file mode: the output path (may equal the input path)
    bool isFile = false;
    bool display = false;   // run watched by the user: status, progress, text preparation
    int shift = 0;          // diffusion level: 0 None, 1 Some, 2 Full
    int textPercentage = 0;
    int filePercentage = 0;
    bool textDynamic = false;
    bool fileDynamic = false;
};
