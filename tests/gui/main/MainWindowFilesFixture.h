#pragma once
// The main window with files in its temporary folder: writing and reading
// them, choosing them through the Browse buttons and retyping their names.
#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>

inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void Write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Data of some 70 KB (three blocks and a bit) that differs with the seed.
inline QByteArray Sample(int seed, int length = 0)
{
    QByteArray data;
    if (length == 0) length = 70000 + seed * 1000;
    for (int i = 0; i < length; ++i) data.append(char((i * 7 + seed * 13) % 256));
    return data;
}

class MainWindowFiles : public MainWindowFixture
{
protected:
    QString FilePath(const QString& name) { return folder.filePath(name); }

    // Files of the folder other than the settings.
    QStringList FolderFiles()
    {
        QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& name) { return name.startsWith("settings.db"); });
        return files;
    }

    void Browse(const char* button, const QStringList& answer)
    {
        prompts.openAnswers.push_back(answer);
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }

    void Retype(QLineEdit* edit, const QString& text)
    {
        Enter(edit);
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
};
