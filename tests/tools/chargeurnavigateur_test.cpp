#include "outilsfixture.h"
#include "tools/av04.h"
#include "tools/chargeurnavigateur.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A web entry whose browser cannot open: the user is told why, in a message of the browser's
// own title, and the program and its bar go on.
class ChargeurNavigateurTest : public ::testing::Test, protected OutilsFixture {
  protected:
    void avecBibliotheque(const QString& chemin) {
        chargeur = std::make_unique<ChargeurNavigateur>(chemin);
        module->registerWindow("av97", [this](ShellModule& s) { return chargeur->cree(s); });
        enregistre<Av04>("av04");
        ecritIni("[Choix1]\r\nIcone=/nulle/part.ico\r\nTitre=Site\r\nCommande=/srv/page.html\r\n"
                 "Type=url\r\n");
    }
    void lanceEntree() {
        auto* bar = qobject_cast<Av04*>(module->loadWindow("av04"));
        ASSERT_NE(bar, nullptr);
        bar->Lance(1);
        EXPECT_EQ(module->OutilCourant, 1);
        EXPECT_EQ(module->findWindow("av97"), nullptr);
        EXPECT_NE(module->findWindow("av04"), nullptr);
        ASSERT_EQ(dialogues.titres, QStringList{"Navigateur Web"});
        EXPECT_EQ(dialogues.icones, std::vector{Dialogs::Icon::Warning});
    }
    std::unique_ptr<ChargeurNavigateur> chargeur;
};

// Sets an environment variable for one test, and puts it back.
class VariableTemporaire {
  public:
    VariableTemporaire(const char* nom, const QByteArray* valeur)
        : nom_(nom), avant_(qgetenv(nom)), etait_(qEnvironmentVariableIsSet(nom)) {
        if (valeur)
            qputenv(nom, *valeur);
        else
            qunsetenv(nom);
    }
    ~VariableTemporaire() {
        if (etait_)
            qputenv(nom_, avant_);
        else
            qunsetenv(nom_);
    }

  private:
    const char* nom_;
    QByteArray avant_;
    bool etait_;
};

} // namespace

TEST_F(ChargeurNavigateurTest, BibliothequeAbsenteOuIllisible) {
    const QByteArray desactive("1"); // the library is tried even as root
    VariableTemporaire bac("QTWEBENGINE_DISABLE_SANDBOX", &desactive);
    writeBytes(env.file("prog/faux.so"), "not a library");
    for (const QString& chemin : {env.file("prog/absente.so"), env.file("prog/faux.so")}) {
        SCOPED_TRACE(chemin.toStdString());
        dialogues.titres.clear();
        dialogues.icones.clear();
        dialogues.messages.clear();
        avecBibliotheque(chemin);
        lanceEntree();
        ASSERT_EQ(dialogues.messages.size(), 1);
        EXPECT_TRUE(dialogues.messages[0].contains("varnotek_web.so"));
        EXPECT_TRUE(starter.demarrages.empty());
        module->unloadWindow("av04");
    }
}

TEST_F(ChargeurNavigateurTest, RootAvecBacASableVersLeNavigateurDuBureau) {
    if (getuid() != 0)
        GTEST_SKIP() << "the web engine refuses only root";
    VariableTemporaire bac("QTWEBENGINE_DISABLE_SANDBOX", nullptr);
    VariableTemporaire drapeaux("QTWEBENGINE_CHROMIUM_FLAGS", nullptr);
    // A library that would end the process if it were loaded is never tried.
    avecBibliotheque(env.file("prog/absente.so"));
    lanceEntree();
    ASSERT_EQ(dialogues.messages.size(), 1);
    EXPECT_TRUE(dialogues.messages[0].contains("root"));
    EXPECT_TRUE(dialogues.messages[0].contains("navigateur du bureau"));
    const std::vector<FakeStarter::Demarrage> attendus = {
        {"xdg-open", {"file:///srv/page.html"}, QString()}};
    EXPECT_EQ(starter.demarrages, attendus);
}
