#pragma once
// Everything that lives as long as the program: the key store and the eight
// windows, created up front in their fixed order (the main window first, whose
// creation prepares the settings and the character sets) and destroyed together.
#include <memory>

class KeyStore;
class TfrmMain;
class TfrmAscii;
class TfrmSecurity;
class TfrmPassword;
class TfrmDepend;
class TfrmAbout;
class TfrmKeyGen;
class TfrmPerm;

class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TfrmMain& Main() { return *main_; }
    KeyStore& Keys() { return *keyStore_; }

private:
    std::unique_ptr<KeyStore> keyStore_;
    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<TfrmAscii> ascii_;
    std::unique_ptr<TfrmKeyGen> keyGen_;
    std::unique_ptr<TfrmSecurity> security_;
    std::unique_ptr<TfrmPassword> password_;
    std::unique_ptr<TfrmDepend> depend_;
    std::unique_ptr<TfrmAbout> about_;
    std::unique_ptr<TfrmPerm> perm_;
};
