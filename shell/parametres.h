#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The program-wide settings, loaded from the settings file by LitParametres.
// Before the first load every text is empty, every number 0 and every flag false.
struct Parametres {
    bool IndexAlpha = false;
    bool TrayActif = false;
    bool DemarrageAuto = false;
    QString RepSkin;
    QString ApercuSkin;
    QString NavigateurExterne;
    std::int16_t VitesseAffichage = 0;
    QString CouleurFond;
    QString RepIcones;
    QString RepDocuments;
    QString RepDossiers;
    QString RepFiches;
    std::int16_t ModeClic = 0;
    QString MoteurRecherche;
    std::int16_t TailleIcones = 0;
};

// One slot of the document-type table.
struct EntreeExt {
    QString ExtNom;
    QString ExtProgramme;
    QString ExtType;
    bool ExtCreation = false;
};

// The document-type table: slots 1 to 10 are elements 0 to 9; used slots are packed from the
// first and a blank ExtNom ends the list.
using TableExt = std::array<EntreeExt, 10>;
