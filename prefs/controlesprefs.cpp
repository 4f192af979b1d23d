#include "prefs/controlesprefs.h"

#include "platform/dialogs.h"
#include "platform/profilestore.h"
#include "shell/shellmodule.h"
#include "shell/valeurtroplongue.h"
#include "widgets/couleurs.h"
#include "widgets/peinture.h"
#include "widgets/polices.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace ControlesPrefs {

const QString kTitre = QStringLiteral("Paramètres de fonctionnement");

void couleurTexte(QWidget* widget, const QColor& couleur) {
    Peinture::texte(widget, couleur, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

QPlainTextEdit* boiteMultiligne(QWidget* parent, const char* nom) {
    auto* boite = new QPlainTextEdit(parent);
    boite->setObjectName(QString::fromUtf8(nom));
    boite->setLineWrapMode(QPlainTextEdit::NoWrap);
    boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boite->setTabChangesFocus(true);
    couleurTexte(boite, Couleurs::kBleuFonce);
    return boite;
}

QLineEdit* boiteTexte(QWidget* parent, const char* nom) {
    auto* boite = new QLineEdit(parent);
    boite->setObjectName(QString::fromUtf8(nom));
    return boite;
}

Paire paire(QWidget* parent, const char* nom, const QString& oui, const QString& non) {
    Paire options{};
    for (int k = 0; k < 2; ++k) {
        auto* option = new QRadioButton(k == 0 ? oui : non, parent);
        option->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(nom)).arg(k));
        couleurTexte(option, Couleurs::kBleuFonce);
        options[static_cast<std::size_t>(k)] = option;
    }
    return options;
}

// Selects option k of a pair, bold, and the other plain.
void choisit(const Paire& options, int k) {
    for (int i = 0; i < 2; ++i) {
        QRadioButton* option = options[static_cast<std::size_t>(i)];
        if (i == k)
            option->setChecked(true);
        const QFont police = option->parentWidget()->font();
        option->setFont(i == k ? Polices::gras(police) : police);
    }
}

// The value is taken as the save will write it, its line breaks already gone: what the settings
// file cannot hold then is a value that it would read back cut.
bool refuseSiTropLong(ShellModule& module, const QString& valeur, const QString& champ) {
    if (ProfileStore::holds(valeur))
        return false;
    module.dialogs().message(ValeurTropLongue::duChamp(champ), kTitre, Dialogs::Icon::Warning);
    return true;
}

void peintCadre(QGroupBox* cadre, const Paire& options, const QColor& couleur) {
    Peinture::fond(cadre, couleur);
    // The options take the colour too, but let the frame draw behind them: a style may shade
    // a frame's inside, and options filled with the plain colour would then stand out from it
    // as lighter boxes.
    for (QRadioButton* option : options) {
        Peinture::fond(option, couleur);
        option->setAutoFillBackground(false);
    }
}

} // namespace ControlesPrefs
