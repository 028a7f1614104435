/*
 * A guard object parented to its line edit, so it dies with the line edit, and driven by the
 * application clipboard's changed signal.
 */
#include "main/SecretKeyField.h"

#include "main/SecretTextMimeData.h"

#include <QGuiApplication>
#include <QLineEdit>

void SecretKeyField::Guard(QLineEdit* field)
{
    // The field owns the guard as its QObject parent.
    new SecretKeyField(field);
}

SecretKeyField::SecretKeyField(QLineEdit* field) : QObject(field), field_(field)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &SecretKeyField::ClipboardChanged);
}

void SecretKeyField::ClipboardChanged(QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Already secret, which includes the data Copy sets below, so the guard's own change stops
    // here.
    if (qobject_cast<const SecretTextMimeData*>(clipboard->mimeData(mode))) return;
    // Only what the line itself just put there: its selected text.
    if (!field_->hasSelectedText() || clipboard->text(mode) != field_->selectedText()) return;
    if (mode == QClipboard::Selection)
        clipboard->clear(QClipboard::Selection);
    else
        SecretTextMimeData::Copy(field_->selectedText());
}
