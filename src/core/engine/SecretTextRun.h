#pragma once
// An unwatched text run over a text that is itself a secret: a stored key that
// the key store encrypts or decrypts, the key the key generator makes. It runs
// the passes exactly as Viginere runs an unwatched text (no preparation, the
// active text set, the same block size and order of draws), so it gives the
// same bytes; unlike Viginere's text mode, every copy of the key, the text and
// the result lives in locked memory and is wiped when it is given up.
#include "secrets/SecretString.h"

// Encrypts (true) or decrypts (false) text under key with the given diffusion
// level and permutation settings. Raises Viginere_Errors (a key longer than
// any stored one, a text holding a 0 byte) or Ranrot_Errors.
SecretString RunSecretText(const SecretString& key, const SecretString& text, bool encrypt, int shift = 0,
                           int percentage = 0, bool dynamic = false);
