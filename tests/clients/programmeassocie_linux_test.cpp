// The program lookup over the desktop's own database: desktop entries and mimeapps.list in a
// temporary XDG folder. GIO reads the XDG folders once per process: this binary holds no other
// GIO test.
#include "clients/lancementdocument.h"
#include "clients/programmeassocie.h"
#include "platform/linuxregistry.h"
#include "shell/parametres.h"
#include "support/fakestarter.h"
#include "support/octets.h"
#include "support/tableregistry.h"
#include "support/tempenv.h"
#include "support/utf8.h"

#include <QFile>
#include <gtest/gtest.h>

void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}

TEST(ProgrammeAssocieLinux, DefaultApplicationOpensTheDocument) {
    TempEnv env;
    ASSERT_TRUE(env.makeFolder(u("data/applications")));
    ASSERT_TRUE(env.makeFolder(u("config")));
    ASSERT_TRUE(env.makeFolder(u("Mon Éditeur")));
    const QString editeur = env.file(u("Mon Éditeur/editeur"));
    writeBytes(editeur, "#!/bin/sh\n");
    QFile(editeur).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeBytes(env.file(u("data/applications/editeur.desktop")),
               "[Desktop Entry]\nType=Application\nName=Editeur\nExec=\"" + editeur.toUtf8() +
                   "\" --new-window %U\n");
    writeBytes(env.file(u("data/applications/fantome.desktop")),
               "[Desktop Entry]\nType=Application\nName=Fantome\nExec=/nulle/part/fantome %f\n");
    writeBytes(env.file(u("config/mimeapps.list")),
               "[Default Applications]\ntext/plain=editeur.desktop\n"
               "application/pdf=fantome.desktop\n");
    qputenv("XDG_DATA_HOME", env.file(u("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", env.file(u("config")).toUtf8());
    qputenv("XDG_DATA_DIRS", "/usr/share");

    const LinuxRegistry registre;
    TableExt table{};
    table[0] = {u(".odt"), u("/opt/traitement"), u("Lettre"), true};

    const QString programme = ProgrammeAssocie::pour(u(".TXT"), table, registre);
    EXPECT_EQ(programme, u("\"") + editeur + u("\" --new-window "));
    FakeStarter lanceur;
    const QString document = u("/docs/Dupont,Jean/Note \"1\".txt");
    ASSERT_TRUE(LancementDocument::lance(lanceur, programme, document));
    EXPECT_EQ(lanceur.started, QStringList{editeur});
    EXPECT_EQ(lanceur.startedArguments.value(0), (QStringList{u("--new-window"), document}));

    // The table still comes first; a type whose application is gone, or no type, gives nothing.
    EXPECT_EQ(ProgrammeAssocie::pour(u(".odt"), table, registre), u("/opt/traitement"));
    EXPECT_EQ(ProgrammeAssocie::pour(u(".pdf"), table, registre), u(""));
    EXPECT_EQ(ProgrammeAssocie::pour(u(".zzqq"), table, registre), u(""));
}
