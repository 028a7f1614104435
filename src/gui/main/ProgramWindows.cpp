/*
 * Owns the key store and the windows, creating them so that everything each one takes already
 * exists: the store, then the main window, then the dialogs as its children. Finally the main
 * window receives pointers to the dialogs it opens.
 */
#include "main/ProgramWindows.h"

#include "charsets/TfrmAscii.h"
#include "keys/KeyStore.h"
#include "keys/TfrmKeyGen.h"
#include "keys/TfrmPassword.h"
#include "keys/TfrmSecurity.h"
#include "options/TfrmDepend.h"
#include "options/TfrmPerm.h"
#include "main/TfrmAbout.h"
#include "main/TfrmMain.h"

ProgramWindows::ProgramWindows()
    : keyStore_(std::make_unique<KeyStore>())
{
    // Created before any dialog, because every dialog is parented to it.
    main_ = std::make_unique<TfrmMain>(*keyStore_);
    QWidget* parent = main_.get();
    ascii_ = std::make_unique<TfrmAscii>(parent);
    // The keys dialog opens the key generator, so that one exists before it.
    keyGen_ = std::make_unique<TfrmKeyGen>(parent);
    // The keys dialog holds references to the store and the key generator, both of which are
    // created before it and destroyed after it.
    security_ = std::make_unique<TfrmSecurity>(*keyStore_, *keyGen_, parent);
    password_ = std::make_unique<TfrmPassword>(*keyStore_, parent);
    depend_ = std::make_unique<TfrmDepend>(parent);
    about_ = std::make_unique<TfrmAbout>(parent);
    perm_ = std::make_unique<TfrmPerm>(parent);

    TfrmMain::Dialogs dialogs;
    dialogs.ascii = ascii_.get();
    dialogs.security = security_.get();
    dialogs.password = password_.get();
    dialogs.depend = depend_.get();
    dialogs.about = about_.get();
    dialogs.perm = perm_.get();
    // The key generator is left out; the main window reaches it only through the keys dialog.
    main_->SetDialogs(dialogs);
}

ProgramWindows::~ProgramWindows()
{
    // The dialogs are children of the main window; they go first.
    perm_.reset();
    about_.reset();
    depend_.reset();
    password_.reset();
    security_.reset();
    keyGen_.reset();
    ascii_.reset();
    main_.reset();
}
