/*
 * Builds the about dialog in its constructor: a 64-pixel program icon beside a column holding the
 * program's name in large bold type, the version and a short purpose, with an OK button below that
 * accepts the dialog. Each widget gets an object name so it can be looked up by that name.
 */
#include "main/TfrmAbout.h"

#include "main/MainTexts.h"
#include "main/ProgramIcons.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmAbout");
    setWindowTitle(tr("About %1").arg(MainTexts::ProgramName));
    setWindowIcon(ProgramIcons::Program());

    auto* icon = new QLabel(this);
    icon->setObjectName("imgProgram");
    icon->setPixmap(ProgramIcons::Program().pixmap(64, 64));

    auto* name = new QLabel(MainTexts::ProgramName, this);
    name->setObjectName("lblProduct");
    QFont big = name->font();
    // Scales the label's own point size by 1.8, so a 9-point font becomes 16.2 points. Bold is
    // added on top of that.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    name->setFont(big);

    auto* version = new QLabel(tr("Version %1").arg(MainTexts::VersionText), this);
    version->setObjectName("lblVersion");
    auto* purpose = new QLabel(tr("Encryption of text messages and arbitrary files\nwith keys kept under nicknames."), this);
    purpose->setObjectName("lblPurpose");

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addSpacing(6);
    texts->addWidget(purpose);
    auto* top = new QHBoxLayout;
    // AlignTop keeps the icon level with the name when the text column is taller than 64 pixels.
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog exactly as large as its layout asks, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
