#pragma once

#include "clients/creerepertoires.h"
#include "fakes.h"
#include "platform/textfile.h"
#include "platform/trayicon.h"
#include "shell/av01.h"
#include "shell/fenetreprincipale.h"
#include "shell/selecteurinterface.h"
#include "shell/ti01.h"
#include "widgets/boitepicture.h"
#include "widgets/boutonimage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>

// A selector that records the calls of the main window.
class FakeSelecteur : public SelecteurInterface {
  public:
    void installe(FenetrePrincipale& av01) override { installes.push_back(av01.fenetre()); }
    void Lance_Click(int index) override { lances.push_back(index); }
    void lettre_Click(int index) override { lettres.push_back(index); }
    void PasDeBold() override { ++pasDeBold; }
    void iconeLettres(const QPixmap& pixmap) override { icone = pixmap; }

    std::vector<QWidget*> installes;
    std::vector<int> lances;
    std::vector<int> lettres;
    int pasDeBold = 0;
    QPixmap icone;
};

// The main window registered with the module, loaded over a settings file of the test's
// choice; the default skin counts as installed so that the start-up runs no companion.
struct Av01Fixture : ShellFixture {
    Av01Fixture() {
        env.makeFolder("prog/skins/DEFAUT");
        TextFile::writeLines(env.file("prog/skins/DEFAUT/couleur.txt"), {"15196135"});
        enregistre<Av01>("av01");
        module->setCreeRepertoires(&CreeRepertoires);
        for (const char* name : {"aprop", "av98", "av04"}) {
            module->registerWindow(QString::fromLatin1(name), [this, name](ShellModule&) {
                shown.push_back(name);
                auto window = std::make_unique<QWidget>();
                window->resize(100, 50);
                window->move(1920, 200);
                return window;
            });
        }
    }

    // Writes the settings file, then loads and shows the main window.
    Av01* charge(QStringList ini = {"[General]", "Tempo=300"}) {
        TextFile::writeLines(module->settingsPath(), ini);
        auto* av01 = qobject_cast<Av01*>(module->showWindow("av01"));
        if (av01 && !QTest::qWaitForWindowExposed(av01))
            return nullptr;
        return av01;
    }

    // What the user sees of the main window: its place, its width and its visible height.
    static QRect vue(const Av01* av01) {
        return QRect(av01->pos(), QSize(av01->width(), av01->hauteurVisible()));
    }

    // A panel's Top in the main window (the panels roll in a frame of their own).
    static int haut(const QWidget* panneau) {
        return panneau->mapTo(panneau->window(), QPoint()).y();
    }

    template <typename T> static T* controle(QWidget* av01, const char* name) {
        return av01->findChild<T*>(QString::fromUtf8(name));
    }

    std::vector<std::string> shown;
};
