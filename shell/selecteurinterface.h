#pragma once

class QPixmap;
class QWidget;

// The client and matter selector that lives on the main window. The program registers one with
// the shared module; the main window calls it for its launch buttons and its pointer moves, and
// the tray menu for lettre_Click. Without one, those calls do nothing.
//
// What the main window offers the selector, found by object name under av01:
// - the frames "vignette(0)" (letter strip) and "vignette(1)" (selection panel), hidden;
// - the 3-D panels "identite", "NewDoss" and "Saisie" inside vignette(1), empty;
// - the launch buttons "Lance(1)" to "Lance(4)" in the header "Picture1";
// - the hidden lists "File1" (the *.vcf files of the client-cards folder) and "Dir1" (the
//   subfolders of the documents root), QListWidgets whose property "Path" holds their folder
//   with a trailing "/". They are filled at each load of the main window.
class SelecteurInterface {
  public:
    virtual ~SelecteurInterface() = default;

    // Builds the selector's controls into a freshly loaded main window. Called at every load of
    // av01, after its own controls exist and before its start-up runs; the controls die with it.
    virtual void installe(QWidget* av01) = 0;
    // The Click of Lance(Index), 0 to 4 (ChoixAction).
    virtual void Lance_Click(int index) = 0;
    // Lists the clients of the pending action (0: every client) and opens the selection panel.
    virtual void lettre_Click(int index) = 0;
    // Puts the 26 letters back to their rest look.
    virtual void PasDeBold() = 0;
    // The skin's picture for the letter strip's icon (its second launch button's picture).
    virtual void iconeLettres(const QPixmap& icone) = 0;
};
