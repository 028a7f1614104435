// Files and texts dropped on the main window, and files given to it from
// outside (the command line, a file manager's "open with").
#include "MainWindowFilesFixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QUrl>

#include <memory>

namespace {

std::unique_ptr<QMimeData> FilesData(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    // File managers offer the paths as text as well; a text field would take that.
    data->setText(paths.join('\n'));
    return data;
}

std::unique_ptr<QMimeData> TextData(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

} // namespace

class MainWindowDrops : public MainWindowFiles
{
protected:
    // Drags data over the middle of a widget of the main window and drops it
    // there, delivered as the window system delivers it: to the innermost
    // widget under the pointer that accepts drops. Whether the drop was taken.
    bool DropOn(QWidget* over, const QMimeData& data)
    {
        const QPoint point = over->mapTo(&Main(), over->rect().center());
        QWidget* target = Main().childAt(point);
        while (target && target != &Main() && !target->acceptDrops()) target = target->parentWidget();
        if (!target || !target->acceptDrops()) return false;
        const QPoint local = target->mapFrom(&Main(), point);
        QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDragMoveEvent move(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted()) return false;
        QDropEvent drop(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    QStringList WritableFiles(const QString& stem, int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            paths << FilePath(QString("%1%2.txt").arg(stem).arg(i));
            Write(paths.back(), "some data " + QByteArray::number(i));
        }
        return paths;
    }
};

TEST_F(MainWindowDrops, DroppedFilesAreChosenForTheSideTheyAreDroppedOn)
{
    const QStringList one = WritableFiles("one", 1);
    const QStringList three = WritableFiles("three", 3);
    const QString batchNames = "\"three0.txt\" \"three1.txt\" \"three2.txt\" ";
    struct Case
    {
        const char* over;
        QStringList files;
        bool encrypt;
        QString names;   // what both file-name edits show
        QString status;
    };
    const QString exists = " NB! The output file already exist and will be written over, if not changed first.";
    const QString inPlace = " NB! The input files will be written over by the the output files!";
    const Case cases[] = {
        {"memOrig", one, true, one[0], "Ready to encrypt (lock) the file." + exists},
        {"memCrypt", one, false, one[0], "Ready to decrypt (unlock) the file." + exists},
        {"Panel1", three, true, batchNames, "Ready to encrypt (lock) the files." + inPlace},
        {"txtCryptFile", three, false, batchNames, "Ready to decrypt (unlock) the files." + inPlace},
        // The edits of a batch are disabled; a drop on them still reaches the window.
        {"txtOrigFile", one, true, one[0], "Ready to encrypt (lock) the file." + exists},
        {"cbxKey", three, true, batchNames, "Ready to encrypt (lock) the files." + inPlace},
    };
    Start();
    for (const Case& c : cases) {
        EXPECT_TRUE(DropOn(Find<QWidget>(c.over), *FilesData(c.files))) << c.over;
        EXPECT_EQ(Main().ChosenFiles(), c.files) << c.over;
        EXPECT_EQ(Main().Direction(), c.encrypt ? 1 : 2) << c.over;
        EXPECT_EQ(Edit("txtOrigFile")->text(), c.names) << c.over;
        EXPECT_EQ(Edit("txtCryptFile")->text(), c.names) << c.over;
        EXPECT_EQ(Status(), c.status) << c.over;
        EXPECT_EQ(Button("btnEncrypt")->isEnabled(), c.encrypt) << c.over;
        EXPECT_EQ(Button("btnDecrypt")->isEnabled(), !c.encrypt) << c.over;
        // The paths never land in a pane as text.
        EXPECT_EQ(Pane("memOrig")->toPlainText(), "") << c.over;
        EXPECT_EQ(Pane("memCrypt")->toPlainText(), "") << c.over;
    }
    EXPECT_TRUE(prompts.shown.empty());

    // The dropped batch encrypts in place, as a browsed one.
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_EQ(Status(), "The files are encrypted (locked).");
    EXPECT_NE(Contents(three[0]), "some data 0");
}

TEST_F(MainWindowDrops, FoldersAndUnusableFilesAreRefusedWithTheirReasons)
{
    const QStringList files = WritableFiles("f", 2);
    QDir(folder.path()).mkdir("folder");
    const QString folderPath = FilePath("folder");
    const QString readOnly = FilePath("locked.txt");
    Write(readOnly, "x");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString missing = FilePath("gone.txt");
    Start();
    Browse("btnOrigBrowse", {files[0]});

    // Nothing usable: the message, and the earlier choice stays.
    EXPECT_TRUE(DropOn(Pane("memOrig"), *FilesData({folderPath})));
    EXPECT_EQ(prompts.Texts("warning"), QStringList{"These could not be chosen and are left out:\n" + folderPath
                                                    + ": it is a folder; choose the files in it instead"});
    EXPECT_EQ(Main().ChosenFiles(), QStringList{files[0]});
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());

    // The usable ones are chosen, the others listed.
    prompts.shown.clear();
    EXPECT_TRUE(DropOn(Pane("memCrypt"), *FilesData({files[0], folderPath, readOnly, missing, files[1]})));
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{"These could not be chosen and are left out:\n" + folderPath
                          + ": it is a folder; choose the files in it instead\n" + readOnly
                          + ": it is read-only, so it cannot be written over\n" + missing + ": it does not exist"});
    EXPECT_EQ(Main().ChosenFiles(), files);
    EXPECT_TRUE(Button("btnDecrypt")->isEnabled());
}

TEST_F(MainWindowDrops, ADroppedTextGoesIntoThePaneUnderThePointer)
{
    Start();
    // Over a pane that still shows its prompt, the text replaces the prompt.
    EXPECT_TRUE(DropOn(Pane("memCrypt"), *TextData("dropped words")));
    EXPECT_EQ(Pane("memCrypt")->toPlainText(), "dropped words");
    EXPECT_FALSE(Main().FileMode());
    EXPECT_TRUE(Button("btnDecrypt")->isEnabled());
    EXPECT_EQ(Status(), "Ready to decrypt (unlock) the encrypted text.");

    EXPECT_TRUE(DropOn(Pane("memOrig"), *TextData("plain words")));
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "plain words");
    EXPECT_EQ(Pane("memCrypt")->toPlainText(), "");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());

    // Over no pane a text has nowhere to go.
    EXPECT_FALSE(DropOn(Find<QFrame>("Panel1"), *TextData("lost")));
    EXPECT_EQ(Pane("memOrig")->toPlainText(), "plain words");
}

TEST_F(MainWindowDrops, FilesAreRefusedWhileARunIsInProgress)
{
    const QStringList files = WritableFiles("w", 1);
    Start();
    Enter(Pane("memOrig"));
    Pane("memOrig")->setPlainText(QString("a line of plain text to encrypt\n").repeated(3000));
    bool refused = false;
    QString status;
    QTimer::singleShot(0, [&] {
        refused = Main().Busy() && !DropOn(Pane("memCrypt"), *FilesData(files));
        status = Status();
    });
    QTest::mouseClick(Button("btnEncrypt"), Qt::LeftButton);
    EXPECT_TRUE(refused);
    EXPECT_EQ(status, "No other files can be chosen while a run is in progress; wait for its end, or cancel it.");
    EXPECT_TRUE(Main().ChosenFiles().isEmpty());
}

TEST_F(MainWindowDrops, FilesGivenFromOutsideAreChosenOnceTheWindowIsUp)
{
    const QStringList files = WritableFiles("given", 2);
    // Given before the window first shows, as the command line does.
    windows = std::make_unique<ProgramWindows>();
    Main().OpenFiles(files);
    Main().show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Main().ChosenFiles().isEmpty(); }));
    EXPECT_EQ(Main().ChosenFiles(), files);
    EXPECT_GT(Find<QComboBox>("cbxKey")->count(), 0);
    EXPECT_EQ(Status(), "Ready to encrypt (lock) the files. NB! The input files will be written over by the the output files!");
    EXPECT_TRUE(Button("btnEncrypt")->isEnabled());

    // One file, given to the running window, is the file to encrypt.
    const QString missing = FilePath("missing.txt");
    Main().OpenFiles({files[1], missing});
    EXPECT_EQ(Main().ChosenFiles(), QStringList{files[1]});
    EXPECT_EQ(Edit("txtOrigFile")->text(), files[1]);
    EXPECT_EQ(prompts.Texts("warning"),
              QStringList{"These could not be chosen and are left out:\n" + missing + ": it does not exist"});
}
