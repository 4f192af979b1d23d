#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

#include <array>

class BoutonImage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
class ShellModule;

// The controls the preferences dialog is made of, alike on its frame, its four tabs and its
// folder chooser, and the refusal of a value that the settings file could not hold.
namespace ControlesPrefs {

using Paire = std::array<QRadioButton*, 2>;

extern const QString kTitre;
extern const QColor kBleuFonce;

void couleurTexte(QWidget* widget, const QColor& couleur);
// A picture button's face: a tick (green, or red) and a word.
QPixmap face(const QString& mot, bool rouge, int largeur, int hauteur);
BoutonImage* boutonImage(QWidget* parent, const char* nom, const QPixmap& image);
QPlainTextEdit* boiteMultiligne(QWidget* parent, const char* nom);
QLineEdit* boiteTexte(QWidget* parent, const char* nom);
QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte);
Paire paire(QWidget* parent, const char* nom, const QString& oui, const QString& non);
void choisit(const Paire& options, int k);
// A frame and its pair of options take a background colour.
void peintCadre(QGroupBox* cadre, const Paire& options, const QColor& couleur);
// True, after telling the user, when the settings file could not hold the value whole.
bool refuseSiTropLong(ShellModule& module, const QString& valeur, const QString& champ);

} // namespace ControlesPrefs
