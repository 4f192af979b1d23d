#pragma once

#include <QColor>
#include <QString>

#include <array>

class QGroupBox;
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

// What the user types and chooses here takes its colour in every role a control may write it in.
void couleurTexte(QWidget* widget, const QColor& couleur);
QPlainTextEdit* boiteMultiligne(QWidget* parent, const char* nom);
QLineEdit* boiteTexte(QWidget* parent, const char* nom);
Paire paire(QWidget* parent, const char* nom, const QString& oui, const QString& non);
void choisit(const Paire& options, int k);
// A frame and its pair of options take a background colour.
void peintCadre(QGroupBox* cadre, const Paire& options, const QColor& couleur);
// True, after telling the user, when the settings file could not hold the value whole.
bool refuseSiTropLong(ShellModule& module, const QString& valeur, const QString& champ);

} // namespace ControlesPrefs
