/*
 * Tests the card window Fc01 in two setups: opened through a shared shell module in Varnotek's
 * form, as the selector opens it, and built straight over a HoteEssai in Quillet's form. Dialogs
 * are never shown: each answer is queued in dialogues_.reponses before the click, and the test
 * then checks the recorded Open and Save requests, the messages, the bytes on disk and whether the
 * window is still there. videEvenements runs the pending deferred deletions so that a window
 * closed by the code is really gone before findWindow is asked.
 */
#include "fc01essai.h"

#include "card/fc01.h"
#include "platform/textfile.h"
#include "shell/shellmodule.h"
#include "support/limitetaille.h"
#include "support/modulesessai.h"
#include "support/octets.h"
#include "support/tempenv.h"
#include "varnotek/hotefichevarnotek.h"
#include "widgets/boitevaleur.h"
#include "widgets/boutonimage.h"
#include "widgets/panneau3d.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Dialecte = FichierVcard::Dialecte;

// Distinct values in every field, none equal to another.
ChampsFiche ficheComplete() {
    // Numbers the fields in kOrder from 1, so field i holds "valeur i+1 é"; the accented letter
    // checks that non-ASCII text survives the file.
    ChampsFiche c;
    int n = 0;
    for (auto champ : ChampsFiche::kOrder)
        c.*champ = QStringLiteral("valeur %1 é").arg(++n);
    return c;
}

// Runs only the pending deleteLater deletions, so a window the code closed that way is destroyed
// before the test looks for it or reads the file.
void videEvenements() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An ASSERT in a void helper returns from the helper only: the test is marked failed but goes on
// after a missing widget.
void clique(QWidget* fenetre, const char* nom) {
    auto* w = fenetre->findChild<QWidget*>(nom);
    ASSERT_NE(w, nullptr) << nom;
    QTest::mouseClick(w, Qt::LeftButton);
}

// Varnotek's card window, made through the shared module as the selector's OK makes it.
class Fc01Varnotek : public ::testing::Test {
  protected:
    Fc01Varnotek() {
        // The window is made by the same factory the program registers, so showWindow("fc01")
        // gives the Varnotek form.
        shell_.registerWindow("fc01", &HoteFicheVarnotek::fabrique);
        // The card path is padded with spaces on both sides; the loading test still finds the
        // card, so the window has to cope with those spaces.
        shell_.etatFiche.FicheClient = "  " + env_.file("Nomfamille,Prenom.vcf") + " ";
        shell_.etatFiche.ChargeFiche = true;
    }

    // qobject_cast gives null when showWindow returns nothing or something else, which the tests
    // assert against.
    Fc01* ouvre() { return qobject_cast<Fc01*>(shell_.showWindow("fc01")); }

    ModuleEssai<DialoguesScript> essai_;
    // These references are bound after essai_ is built, since they are declared after it; essai_
    // owns the folder, the scripted dialogs and the module.
    TempEnv& env_ = essai_.env;
    DialoguesScript& dialogues_ = essai_.dialogues;
    ShellModule& shell_ = *essai_.module;
};

} // namespace

// Writes a full card in Varnotek's dialect and checks every box, the window's place and the
// Varnotek form of the buttons.
TEST_F(Fc01Varnotek, ChargementRemplitLes28BoitesEtPlaceLaFenetre) {
    const ChampsFiche fiche = ficheComplete();
    ASSERT_TRUE(TextFile::writeLines(env_.file("Nomfamille,Prenom.vcf"),
                                     FichierVcard::Lignes(fiche, Dialecte::Varnotek)));
    Fc01* w = ouvre();
    ASSERT_NE(w, nullptr);
    // nomsBoites and kOrder run in the same order, so box i must show field i of the card.
    for (std::size_t i = 0; i < Fc01::nomsBoites().size(); ++i) {
        auto* b = w->findChild<QLineEdit*>(Fc01::nomsBoites()[i]);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), fiche.*ChampsFiche::kOrder[i]) << b->objectName().toStdString();
    }
    // The expected window is 671 by 489 at x 1920, its top at 1080 - 520 = 560.
    EXPECT_EQ(w->geometry(), QRect(1920, 1080 - 520, 671, 489));
    // In this form the Open button is hidden and Save sits at x 117; the window is not in dialog
    // mode and Infos is empty after a good read.
    EXPECT_TRUE(w->findChild<QWidget*>("Command1")->isHidden());
    EXPECT_EQ(w->findChild<QWidget*>("Command2")->x(), 117);
    EXPECT_FALSE(w->modeDialogue());
    EXPECT_TRUE(w->findChild<Panneau3D*>("Infos")->caption().isEmpty());
}

// A card with values of 500,000 characters (the reader takes cards up to 8 MB): no box holds
// more than its line edit can lay out at every paint without freezing the window, and the
// focus, End, a typed letter and Save work on the whole value; the value left alone is saved
// whole.
TEST_F(Fc01Varnotek, ValeursTresLonguesEntieresSansFigerLesBoites) {
    const QString longue(500000, QLatin1Char('a'));
    const QString autre(500000, QLatin1Char('b'));
    ASSERT_TRUE(TextFile::writeLines(
        env_.file("Nomfamille,Prenom.vcf"),
        {"BEGIN:VCARD", "N:Long;Valeur;;", "SPOUSE:" + autre, "CHILDREN:" + longue, "END:VCARD"}));
    Fc01* w = ouvre();
    ASSERT_NE(w, nullptr);
    // Each box may show at most 65535 characters, while the value itself has 500,000.
    for (const char* nom : {"SPOUSEtxt", "CHILDRENtxt"})
        EXPECT_LE(w->findChild<QLineEdit*>(nom)->text().size(), 65535) << nom;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* boite = w->findChild<QLineEdit*>("CHILDRENtxt");
    // A focus with a tab reason records the box's name in etatFiche.ChampActif.
    boite->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(shell_.etatFiche.ChampActif, "CHILDRENtxt");
    // End then Z appends at the end of the whole value: the saved CHILDREN must be longue + "Z",
    // so the save used the full value, not the shortened text of the box.
    QTest::keyClick(boite, Qt::Key_End);
    QTest::keyClicks(boite, "Z");
    clique(w, "Command2");
    videEvenements();
    ChampsFiche relue;
    ASSERT_EQ(FichierVcard::LitFiche(env_.file("Nomfamille,Prenom.vcf"), relue, Dialecte::Varnotek),
              FichierVcard::Lecture::Lue);
    // EXPECT_TRUE on == keeps gtest from printing two 500,000-character values on a failure.
    EXPECT_TRUE(relue.CHILDREN == longue + "Z");
    // SPOUSE was left untouched and must come back whole too.
    EXPECT_TRUE(relue.SPOUSE == autre);
}

// No card was written, so the file is missing: every box is empty and Infos names the file.
TEST_F(Fc01Varnotek, FicheIlisibleDonneUneFicheVideEtLeDitDansInfos) {
    Fc01* w = ouvre();
    ASSERT_NE(w, nullptr);
    for (const QString& nom : Fc01::nomsBoites())
        EXPECT_TRUE(w->findChild<QLineEdit*>(nom)->text().isEmpty());
    EXPECT_TRUE(w->findChild<Panneau3D*>("Infos")->caption().contains("Nomfamille,Prenom.vcf"));
}

// Values are saved as typed, TELWORK keeping its spaces, and only filled fields get a line, with
// Varnotek's EMAIL and TEL tags. The window closes at once, with no message and no Save dialog,
// and ChargeFiche stays set.
TEST_F(Fc01Varnotek, EnregistrerEcritLeDialecteDeVarnotekEtFermeAussitot) {
    Fc01* w = ouvre();
    w->findChild<QLineEdit*>("NOMtxt")->setText("Nomfamille");
    w->findChild<QLineEdit*>("TELWORKtxt")->setText(" 01 ");
    w->findChild<QLineEdit*>("EMAIL1txt")->setText("a@b.fr");
    clique(w, "Command2");
    videEvenements();
    EXPECT_EQ(shell_.findWindow("fc01"), nullptr);
    EXPECT_EQ(readBytesOrAbsent(env_.file("Nomfamille,Prenom.vcf")),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nomfamille;;;\r\nEMAIL;PREF;INTERNET:a@b.fr\r\n"
              "TEL;WORK;VOICE: 01 \r\nEND:VCARD\r\n");
    EXPECT_TRUE(dialogues_.messages.isEmpty());
    EXPECT_TRUE(dialogues_.enregistrements.isEmpty());
    EXPECT_TRUE(shell_.etatFiche.ChargeFiche);
}

TEST_F(Fc01Varnotek, EnregistrementImpossibleGardeLaFenetreEtLesModifications) {
    // An ordinary file named bloc is then used as a folder, so the card path under it cannot be
    // written.
    QFile bloc(env_.file("bloc"));
    ASSERT_TRUE(bloc.open(QIODevice::WriteOnly));
    bloc.close();
    shell_.etatFiche.FicheClient = env_.file("bloc") + "/x.vcf";
    Fc01* w = ouvre();
    w->findChild<QLineEdit*>("NOMtxt")->setText("Garde");
    clique(w, "Command2");
    videEvenements();
    // On a failed save the window stays with its edit, one message names x.vcf and bloc is left
    // empty.
    ASSERT_EQ(shell_.findWindow("fc01"), w);
    EXPECT_EQ(w->findChild<QLineEdit*>("NOMtxt")->text(), "Garde");
    ASSERT_EQ(dialogues_.messages.size(), 1);
    EXPECT_TRUE(dialogues_.messages[0].contains("x.vcf"));
    EXPECT_EQ(readBytesOrAbsent(env_.file("bloc")), "");
}

// A card file that exists but was not read (too big, no read access, some other file) is
// named in Infos and is never replaced unasked: the save goes through the Save dialog, which
// asks before replacing it. Cancelled, nothing is written and the window stays.
TEST_F(Fc01Varnotek, FichierNonLuEnregistreParLeDialogue) {
    // The NOTE value alone is kTailleMax bytes, so with its framing the file is larger than the
    // reader takes.
    QByteArray tropGrande = "BEGIN:VCARD\r\nNOTE:";
    tropGrande += QByteArray(FichierVcard::kTailleMax, 'x') + "\r\nEND:VCARD\r\n";
    // The literal is split after \x7f because a hex escape would otherwise swallow the hex letters
    // E and F that follow; the explicit length 6 is the header, then 200 zero bytes are added.
    const QByteArray programme = QByteArray("\x7f"
                                            "ELF\x02\x01",
                                            6) +
                                 QByteArray(200, '\0');
    const QByteArray carte = "BEGIN:VCARD\r\nN:Cachee;;;\r\nEND:VCARD\r\n";
    // Each case gives the bytes, the rights the file gets once written and the words Infos must
    // show; a null infos skips the case.
    const struct {
        const char* nom;
        QByteArray contenu;
        QFile::Permissions droits;
        const char* infos;
    } cas[] = {
        {"trop grande", tropGrande, QFile::ReadOwner | QFile::WriteOwner, "n'a pas pu être lue"},
        {"pas une fiche", programme, QFile::ReadOwner | QFile::WriteOwner, "n'est pas une fiche"},
        // Root reads it all the same: the case holds for an ordinary user only.
        {"sans droit de lecture", carte, QFile::WriteOwner,
         geteuid() == 0 ? nullptr : "n'a pas pu être lue"},
    };
    const QString chemin = env_.file("Nomfamille,Prenom.vcf");
    for (const auto& c : cas) {
        if (!c.infos)
            continue;
        QFile f(chemin);
        // The file is made writable before it is truncated, because the previous case may have
        // left it without read rights; the case's own rights come only after the bytes are
        // written.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.nom;
        f.write(c.contenu);
        f.close();
        f.setPermissions(c.droits);
        // Cleared so the count below holds this case's Save request alone.
        dialogues_.enregistrements.clear();

        Fc01* w = ouvre();
        EXPECT_TRUE(w->findChild<Panneau3D*>("Infos")->caption().contains(c.infos)) << c.nom;
        EXPECT_TRUE(w->findChild<QLineEdit*>("NOMtxt")->text().isEmpty()) << c.nom;
        w->findChild<QLineEdit*>("PRENOM1txt")->setText("Paul");
        // Answers the Save dialog with a cancel.
        dialogues_.reponses.enqueue(std::nullopt);
        clique(w, "Command2");
        ASSERT_EQ(dialogues_.enregistrements.size(), 1) << c.nom;
        // The dialog proposes the card's own path; trimmed so spaces around the proposed name do
        // not count.
        EXPECT_EQ(dialogues_.enregistrements[0].fileName.trimmed(), chemin) << c.nom;
        EXPECT_EQ(shell_.findWindow("fc01"), w) << c.nom;
        // Read rights come back so the bytes can be checked.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // The cancelled save wrote nothing: the file still holds the case's bytes.
        EXPECT_TRUE(readBytesOrAbsent(chemin) == c.contenu) << c.nom;
        // The window is unloaded and deleted before the next case opens a fresh one.
        shell_.unloadWindow("fc01");
        videEvenements();
    }

    // Named in the dialog, the same file is replaced (the dialog asked first); another one
    // leaves it whole.
    ASSERT_TRUE(TextFile::replaceAtomically(chemin, tropGrande));
    Fc01* w = ouvre();
    w->findChild<QLineEdit*>("PRENOM1txt")->setText("Paul");
    // A different path in the dialog is written there and the window closes, while the oversized
    // file stays whole.
    dialogues_.reponses.enqueue(env_.file("copie.vcf"));
    clique(w, "Command2");
    videEvenements();
    EXPECT_EQ(shell_.findWindow("fc01"), nullptr);
    EXPECT_TRUE(readBytesOrAbsent(chemin) == tropGrande);
    EXPECT_EQ(readBytesOrAbsent(env_.file("copie.vcf")),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;Paul;;\r\nEND:VCARD\r\n");

    // Points the window back at the oversized card before opening it again.
    shell_.etatFiche.FicheClient = chemin;
    w = ouvre();
    w->findChild<QLineEdit*>("PRENOM1txt")->setText("Paul");
    // Naming the same path in the dialog replaces the card, the dialog having asked.
    dialogues_.reponses.enqueue(chemin);
    clique(w, "Command2");
    videEvenements();
    EXPECT_EQ(readBytesOrAbsent(chemin),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:;Paul;;\r\nEND:VCARD\r\n");
}

// The window opens with the focus on Save; one Tab moves it to ADRWORKRUEtxt, which ChampActif
// then records.
TEST_F(Fc01Varnotek, OuvreAvecLeFocusSurEnregistrerPuisTabulationVersLaRue) {
    Fc01* w = ouvre();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QWidget*>("ADRWORKRUEtxt"));
    EXPECT_EQ(shell_.etatFiche.ChampActif, "ADRWORKRUEtxt");
}

// Picture2 closes without saving: the file keeps "Avant" and ChargeFiche is cleared.
TEST_F(Fc01Varnotek, CaseDeFermetureAbandonneLesModifications) {
    ASSERT_TRUE(TextFile::writeLines(env_.file("Nomfamille,Prenom.vcf"),
                                     {"BEGIN:VCARD", "N:Avant;;;", "END:VCARD"}));
    Fc01* w = ouvre();
    w->findChild<QLineEdit*>("NOMtxt")->setText("Apres");
    clique(w, "Picture2");
    videEvenements();
    EXPECT_EQ(shell_.findWindow("fc01"), nullptr);
    EXPECT_FALSE(shell_.etatFiche.ChargeFiche);
    EXPECT_EQ(readBytesOrAbsent(env_.file("Nomfamille,Prenom.vcf")),
              "BEGIN:VCARD\r\nN:Avant;;;\r\nEND:VCARD\r\n");
}

// The window working through its dialogs, as Quillet started without a card.
class Fc01Dialogue : public ::testing::Test {
  protected:
    // The window takes the host through unique_ptr; fenetre_ is declared last, so etat_,
    // dialogues_ and appels_ exist before it and outlive it.
    Fc01Dialogue()
        : fenetre_(std::make_unique<HoteEssai>(etat_, dialogues_, Dialecte::Quillet, appels_),
                   Fc01::Forme::Quillet) {}

    TempEnv env_;
    EtatFiche etat_;
    DialoguesScript dialogues_;
    QStringList appels_;
    Fc01 fenetre_;
};

// In dialog mode Save asks for a name, writes Quillet's dialect (TEL;WORK: without VOICE),
// confirms with a message and its title as spelled, stores the new path in FicheClient and calls
// nothing on the host.
TEST_F(Fc01Dialogue, EnregistrerDemandeLeNomConfirmeEtResteOuvert) {
    ASSERT_TRUE(fenetre_.modeDialogue());
    dialogues_.reponses.enqueue(env_.file("nouvelle.vcf"));
    fenetre_.findChild<QLineEdit*>("TELWORKtxt")->setText("01");
    clique(&fenetre_, "Command2");
    ASSERT_EQ(dialogues_.enregistrements.size(), 1);
    const auto& demande = dialogues_.enregistrements[0];
    // The proposed name joins the empty NOM and PRENOM1 with a comma: ",.vcf".
    EXPECT_EQ(demande.fileName, ",.vcf");
    EXPECT_EQ(demande.title, "Enregistrer");
    EXPECT_EQ(demande.defaultExtension, "vcf");
    EXPECT_EQ(readBytesOrAbsent(env_.file("nouvelle.vcf")),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nTEL;WORK:01\r\nEND:VCARD\r\n");
    EXPECT_EQ(dialogues_.messages, QStringList{"Votre fiche a bien été enregistrée"});
    EXPECT_EQ(dialogues_.titres, QStringList{"Enregistement"});
    EXPECT_EQ(etat_.FicheClient, env_.file("nouvelle.vcf"));
    EXPECT_TRUE(appels_.isEmpty());
}

TEST_F(Fc01Dialogue, OuvrirPuisEnregistrerProposeLeFichierOuvert) {
    ASSERT_TRUE(TextFile::writeLines(
        env_.file("a.vcf"), {"BEGIN:VCARD", "N:Nom;Prenom;;", "EMAIL:x@y.fr", "END:VCARD"}));
    dialogues_.reponses.enqueue(env_.file("a.vcf"));
    // Open reads a.vcf through the dialog titled "Ouvrir" and fills the boxes.
    clique(&fenetre_, "Command1");
    EXPECT_EQ(dialogues_.ouvertures.at(0).title, "Ouvrir");
    EXPECT_EQ(fenetre_.findChild<QLineEdit*>("NOMtxt")->text(), "Nom");
    EXPECT_EQ(fenetre_.findChild<QLineEdit*>("EMAIL1txt")->text(), "x@y.fr");

    // A cancelled Open keeps the card and the file the next save proposes.
    dialogues_.reponses.enqueue(std::nullopt);
    clique(&fenetre_, "Command1");
    EXPECT_EQ(fenetre_.findChild<QLineEdit*>("NOMtxt")->text(), "Nom");

    // Answering with a.vcf replaces it with the boxes' card; the one message is this save's
    // confirmation.
    dialogues_.reponses.enqueue(env_.file("a.vcf"));
    clique(&fenetre_, "Command2");
    EXPECT_EQ(dialogues_.enregistrements.at(0).fileName, env_.file("a.vcf"));
    EXPECT_EQ(readBytesOrAbsent(env_.file("a.vcf")),
              "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Nom;Prenom;;\r\nEMAIL:x@y.fr\r\nEND:VCARD\r\n");
    EXPECT_EQ(dialogues_.messages.size(), 1);
}

TEST_F(Fc01Dialogue, EnregistrementAnnuleNEcritRien) {
    fenetre_.findChild<QLineEdit*>("NOMtxt")->setText("a/b");
    fenetre_.findChild<QLineEdit*>("PRENOM1txt")->setText(" c ");
    dialogues_.reponses.enqueue(std::nullopt);
    clique(&fenetre_, "Command2");
    // "a/b" and " c " give "a-b,c.vcf": the slash becomes a dash and the first name is trimmed.
    EXPECT_EQ(dialogues_.enregistrements.at(0).fileName, "a-b,c.vcf");
    // After the cancel nothing reached the shared state: NOM is still empty and no message came.
    EXPECT_TRUE(etat_.Champs.NOM.isEmpty());
    EXPECT_TRUE(dialogues_.messages.isEmpty());
}

// A save that cannot be written whole (here past the file-size limit, as on a full disk) says
// so, keeps the window and its edits, and leaves the file as it was.
TEST_F(Fc01Dialogue, EnregistrementSurDisquePleinLeDitEtGardeLAncienneFiche) {
    const QByteArray ancienne = "BEGIN:VCARD\r\nN:Ancien;;;\r\nEND:VCARD\r\n";
    QFile f(env_.file("a.vcf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ancienne);
    f.close();
    fenetre_.findChild<QLineEdit*>("NOMtxt")->setText(QString(200, 'N'));
    dialogues_.reponses.enqueue(env_.file("a.vcf"));
    {
        // The file-size limit holds for this scope only; the 200-letter name makes the new card
        // longer than the old one, so the write cannot finish.
        LimiteTaille limite(static_cast<rlim_t>(ancienne.size()));
        clique(&fenetre_, "Command2");
    }
    // The old card is left as it was, one message says the card could not be saved, and the box
    // keeps its text.
    EXPECT_EQ(readBytesOrAbsent(env_.file("a.vcf")), ancienne);
    ASSERT_EQ(dialogues_.messages.size(), 1);
    EXPECT_TRUE(dialogues_.messages[0].contains("n'a pas pu être enregistrée"));
    EXPECT_EQ(fenetre_.findChild<QLineEdit*>("NOMtxt")->text(), QString(200, 'N'));
}

// The Save dialog is asked again while the chosen folder does not exist.
TEST_F(Fc01Dialogue, EnregistrerDansUnDossierAbsentEstRefuse) {
    // The first answer names a missing folder, the second a file in the test folder.
    dialogues_.reponses.enqueue(env_.file("absent/b.vcf"));
    dialogues_.reponses.enqueue(env_.file("b.vcf"));
    clique(&fenetre_, "Command2");
    ASSERT_EQ(dialogues_.enregistrements.size(), 2);
    // The Save dialog is asked twice, the second time proposing the bare name b.vcf.
    EXPECT_EQ(dialogues_.enregistrements[1].fileName, "b.vcf");
    // Two messages: the refusal naming the missing folder, then the confirmation; the folder is
    // not created.
    ASSERT_EQ(dialogues_.messages.size(), 2);
    EXPECT_TRUE(dialogues_.messages[0].contains("absent"));
    EXPECT_FALSE(QFileInfo::exists(env_.file("absent")));
    EXPECT_TRUE(QFileInfo(env_.file("b.vcf")).isFile());
    EXPECT_EQ(etat_.FicheClient, env_.file("b.vcf"));
}

// A value longer than a text box's default limit is kept whole.
TEST_F(Fc01Dialogue, LongueValeurGardeeEntiere) {
    // 40000 characters exceed QLineEdit's default maxLength of 32767.
    const QString longue(40000, QLatin1Char('x'));
    ASSERT_TRUE(TextFile::writeLines(env_.file("a.vcf"),
                                     {"BEGIN:VCARD", "CHILDREN:" + longue, "END:VCARD"}));
    dialogues_.reponses.enqueue(env_.file("a.vcf"));
    clique(&fenetre_, "Command1");
    EXPECT_EQ(fenetre_.findChild<QLineEdit*>("CHILDRENtxt")->text(), longue);
    dialogues_.reponses.enqueue(env_.file("a.vcf"));
    clique(&fenetre_, "Command2");
    ChampsFiche relue;
    ASSERT_EQ(FichierVcard::LitFiche(env_.file("a.vcf"), relue, Dialecte::Quillet),
              FichierVcard::Lecture::Lue);
    EXPECT_EQ(relue.CHILDREN, longue);
}

namespace {

// One click on button presspap(index) and what the clipboard and NOMtxt hold before and after it.
struct CasPressePapier {
    const char* nom;
    // 0 cut, 1 copy, 2 append copy, 3 paste, as the captions in
    // SurvolMontreLaBulleEtLePressePapier name them.
    int index;
    // The box the action works on, read from ChampActif; Text2 and "" name no box of the card.
    const char* champActif;
    std::optional<QString> pressePapierAvant; // nullopt: no text on the clipboard
    QString boiteAvant;
    QString pressePapierApres;
    QString boiteApres;
};

} // namespace

TEST_F(Fc01Dialogue, BarreDuPressePapier) {
    // Append copy adds a space and the box: "X" and "A" give "X A", no text gives " A". Paste
    // replaces the whole box with the trimmed clipboard, "  P  " giving "P", and an empty
    // clipboard empties the box. Cut and copy with no box empty the clipboard; append copy and
    // paste with no box change nothing.
    const std::vector<CasPressePapier> cas = {
        {"couper", 0, "NOMtxt", "X", "A", "A", ""},
        {"couper une boite vide", 0, "NOMtxt", "X", "", "", ""},
        {"copier", 1, "NOMtxt", "X", "A", "A", "A"},
        {"ajout copie", 2, "NOMtxt", "X", "A", "X A", "A"},
        {"ajout copie sans texte", 2, "NOMtxt", std::nullopt, "A", " A", "A"},
        {"coller remplace tout", 3, "NOMtxt", "  P  ", "AB", "  P  ", "P"},
        {"coller sans texte vide la boite", 3, "NOMtxt", std::nullopt, "AB", "", ""},
        {"couper sans boite vide le presse-papier", 0, "Text2", "X", "A", "", "A"},
        {"copier sans boite vide le presse-papier", 1, "", "X", "A", "", "A"},
        {"ajout copie sans boite ne change rien", 2, "Text2", "X", "A", "X", "A"},
        {"coller sans boite ne change rien", 3, "Text2", "X", "A", "X", "A"},
    };
    fenetre_.show();
    fenetre_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
    QClipboard* pp = QGuiApplication::clipboard();
    auto* boite = fenetre_.findChild<QLineEdit*>("NOMtxt");
    auto* autre = fenetre_.findChild<QLineEdit*>("URLtxt");
    for (const CasPressePapier& c : cas) {
        // The focus is put on another box first, so the check below shows whether the action moved
        // it.
        autre->setFocus();
        boite->setText(c.boiteAvant);
        etat_.ChampActif = c.champActif;
        if (c.pressePapierAvant)
            pp->setText(*c.pressePapierAvant);
        else
            pp->clear();
        // The button's object name is built as presspap(n).
        clique(&fenetre_, QStringLiteral("presspap(%1)").arg(c.index).toLatin1().constData());
        EXPECT_EQ(pp->text(), c.pressePapierApres) << c.nom;
        EXPECT_EQ(boite->text(), c.boiteApres) << c.nom;
        const bool cible = QString(c.champActif) == "NOMtxt";
        // The focus lands on NOMtxt only when it is the active field.
        EXPECT_EQ(QApplication::focusWidget() == boite, cible) << c.nom;
    }
}

// Appends accumulate: "X" gives "X A" then "X A A"; a copy resets the clipboard to "A", and an
// append from URLtxt gives "A U".
TEST_F(Fc01Dialogue, AjoutCopieDeuxFoisPuisCopierEtAjouterUneAutreBoite) {
    QClipboard* pp = QGuiApplication::clipboard();
    pp->setText("X");
    fenetre_.findChild<QLineEdit*>("NOMtxt")->setText("A");
    fenetre_.findChild<QLineEdit*>("URLtxt")->setText("U");
    etat_.ChampActif = "NOMtxt";
    fenetre_.ActionPressePapier(2);
    fenetre_.ActionPressePapier(2);
    EXPECT_EQ(pp->text(), "X A A");
    fenetre_.ActionPressePapier(1);
    etat_.ChampActif = "URLtxt";
    fenetre_.ActionPressePapier(2);
    EXPECT_EQ(pp->text(), "A U");
}

// Hovering button i shows Label1 with its caption at its place, one step of 40 pixels to the right
// per button, and shows the clipboard's text in Infos; MasqueBulle hides the label and clears
// Infos.
TEST_F(Fc01Dialogue, SurvolMontreLaBulleEtLePressePapier) {
    auto* bulle = fenetre_.findChild<QLabel*>("Label1");
    auto* infos = fenetre_.findChild<Panneau3D*>("Infos");
    EXPECT_TRUE(bulle->isHidden());
    const struct {
        int left, width;
        const char* caption;
    } attendu[] = {
        {200, 38, "Couper"}, {240, 34, "Copier"}, {280, 59, "Ajout Copie"}, {320, 30, "Coller"}};
    for (int i = 0; i < 4; ++i) {
        QGuiApplication::clipboard()->setText(QStringLiteral("pp%1").arg(i));
        fenetre_.SurvolPressePapier(i);
        EXPECT_FALSE(bulle->isHidden());
        EXPECT_EQ(bulle->text(), attendu[i].caption);
        EXPECT_EQ(bulle->geometry(), QRect(attendu[i].left, 0, attendu[i].width, 15));
        EXPECT_EQ(infos->caption(), QStringLiteral("pp%1").arg(i));
    }
    fenetre_.MasqueBulle();
    EXPECT_TRUE(bulle->isHidden());
    EXPECT_TRUE(infos->caption().isEmpty());
}

// On the user's background colour, its frames filled with it, the window with a box holding the
// focus looks pixel for pixel as it does with every box drawn by the application's own style.
TEST_F(Fc01Varnotek, SeVoitCommeAvecLeStyleDeLApplication) {
    ASSERT_TRUE(TextFile::writeLines(env_.file("Nomfamille,Prenom.vcf"),
                                     FichierVcard::Lignes(ficheComplete(), Dialecte::Varnotek)));
    Fc01* w = ouvre();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->boite("ADRHOMECPtxt")->setFocus(Qt::TabFocusReason);
    const QImage vue = w->grab().toImage();
    for (const QString& nom : Fc01::nomsBoites())
        w->boite(nom)->setStyle(nullptr);
    EXPECT_EQ(w->grab().toImage(), vue);
}
