/*
 * Drives Qt's file and message dialogs through QtDialogs as a user would. A zero-delay timer acts
 * on the modal window once the call has opened it. The tests cover converting Windows filter
 * strings, telling a cancel apart from a choice, and listing executables. They also check that
 * Return answers no and that message boxes leave room for their title.
 */
#include "platform/qtdialogs.h"
#include "support/tempenv.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Dialogs, QtFilterFromWindowsFilter) {
    struct Case {
        const char* windows;
        const char* qt;
    };
    // A description that already ends with its pattern in parentheses loses its trailing space and
    // is not given the pattern again. Otherwise each description and pattern pair becomes
    // "description (pattern)", and the pairs are joined with ";;".
    const Case cases[] = {
        {"Fiche client (*.vcf) |*.vcf", "Fiche client (*.vcf)"},
        {"Fiche Client (*.vcf) |*.vcf", "Fiche Client (*.vcf)"},
        {"Exécutable (*.exe)|*.exe", "Exécutable (*.exe)"},
        {"Icône (*.ico)|*.ico", "Icône (*.ico)"},
        {"Textes|*.txt|Tous|*.*", "Textes (*.txt);;Tous (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dialogs::qtFilter(QString::fromUtf8(c.windows)), QString::fromUtf8(c.qt))
            << c.windows;
}

namespace {

// Runs `answer` on the file dialog once it is up, then returns what the call gave back.
template <typename Answer>
std::optional<QString> withDialog(const Dialogs::FileRequest& request, Answer answer) {
    // The timer fires only after openFile has started the dialog's own event loop, so the dialog
    // is then the active modal widget.
    QtDialogs dialogs;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
        // A failed check must not leave the test waiting on an open dialog.
        if (dialog->isVisible())
            static_cast<QDialog*>(dialog)->reject();
    });
    return dialogs.openFile(request);
}

// Relies on the child names of Qt's own, non-native file dialog. It gives an empty list when that
// view is not there.
QStringList listed(QFileDialog& dialog) {
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view)
        return names;
    const QModelIndex root = view->rootIndex();
    // Rows are read under the view's root index, which is the shown folder, not the model's top.
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

} // namespace

TEST(Dialogs, CancelIsToldApartFromAChoice) {
    TempEnv env;
    QFile file(env.file("Dupont,jean.vcf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Dialogs::FileRequest request{QStringLiteral("Ouvrir"),
                                       QStringLiteral("Fiche client (*.vcf) |*.vcf"),
                                       QStringLiteral("vcf"), QString(), env.path()};

    // A cancel gives no value at all, whereas a choice gives a path.
    EXPECT_FALSE(withDialog(request, [](QFileDialog& d) { d.reject(); }).has_value());
    const auto chosen = withDialog(request, [&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ouvrir"));
        d.selectFile(env.file("Dupont,jean.vcf"));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(chosen, env.file("Dupont,jean.vcf"));
}

// On this platform the *.exe filter must list executable files and folders, whatever their names.
TEST(Dialogs, ProgramFilterListsExecutableFiles) {
    TempEnv env;
    const auto make = [&](const QString& name, bool executable) {
        QFile file(env.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        ASSERT_TRUE(file.setPermissions(permissions));
    };
    make(QStringLiteral("traitement"), true);
    // notes.txt is not executable, so the filter must hide it.
    make(QStringLiteral("notes.txt"), false);
    ASSERT_TRUE(env.makeFolder(QStringLiteral("sous-dossier")));

    const Dialogs::FileRequest request{QStringLiteral("Recherche programme"),
                                       QStringLiteral("Exécutable (*.exe)|*.exe"),
                                       QStringLiteral("exe"), QStringLiteral("*.exe"), env.path()};
    QStringList shown;
    QString caption;
    const auto chosen = withDialog(request, [&](QFileDialog& d) {
        auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        caption = types ? types->currentText() : QString();
        // The folder is read in the background, so the test waits up to five seconds for both
        // entries to show.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(d).size() >= 2; }, 5000));
        shown = listed(d);
        // Typed into the name box, as the user would.
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, QStringLiteral("traitement"));
        static_cast<QDialog&>(d).accept();
    });
    EXPECT_EQ(caption, QStringLiteral("Exécutable (*.exe)"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("sous-dossier"), QStringLiteral("traitement")}));
    // No ".exe" is added to a program's name.
    EXPECT_EQ(chosen, env.file(QStringLiteral("traitement")));
}

// The question's default button is No, so Return gives false.
TEST(Dialogs, QuestionWhereEnterAnswersNo) {
    QtDialogs dialogs;
    QString texte;
    bool repondue = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        texte = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        repondue = true;
    });
    EXPECT_FALSE(dialogs.askDefaultNo(QStringLiteral("Supprimer ?"), QStringLiteral("Titre")));
    EXPECT_TRUE(repondue);
    EXPECT_EQ(texte, QStringLiteral("Supprimer ?"));
}

// A window manager writes the title in the box's bar, in bold, beside three or four buttons,
// and cuts a title that does not fit ("Constru… menus"): every box, message or question, leaves
// it that room even when its text is short.
TEST(Dialogs, MessageBoxIsWideEnoughForItsTitle) {
    const QString title = QStringLiteral("Construction menus");
    const auto widthShown = [](auto show) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            // Closing the box lets show return, with the width taken while the box was up.
            box->done(QMessageBox::No);
        });
        show();
        return width;
    };
    QtDialogs dialogs;
    const QList<int> widths = {
        widthShown([&] {
            dialogs.message(QStringLiteral("Vous devez choisir un icône !"), title,
                            Dialogs::Icon::None);
        }),
        widthShown([&] { dialogs.ask(QStringLiteral("Oui ?"), title); }),
        widthShown([&] { dialogs.askDefaultNo(QStringLiteral("Non ?"), title); }),
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Each of the bar's buttons at least as wide as a line and a half of the title.
    const int needed = metrics.horizontalAdvance(title) + 4 * metrics.height() * 3 / 2;
    for (const int width : widths)
        EXPECT_GE(width, needed);
}
