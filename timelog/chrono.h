#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

// One stopwatch count: the client, matter and folder taken when the stopwatch loads, and the
// instant it started. The count runs from that instant (date and time), so a stopwatch that runs
// past midnight keeps counting instead of going negative.
class Chrono {
  public:
    Chrono(QString client, QString dossier, QString chemin, QDateTime debut);

    const QString& ClientChrono() const { return client_; }
    const QString& DossierChrono() const { return dossier_; }
    // The client's folder with a trailing "/".
    const QString& CheminChrono() const { return chemin_; }
    const QDateTime& instantDebut() const { return debut_; }
    // The time of day of the start in seconds since midnight.
    std::int64_t DebutChrono() const { return debutSecondes_; }

    // Whole seconds from the start to now; 0 when the clock went back before the start.
    std::int64_t secondesEcoulees(const QDateTime& maintenant) const;

    // "hh:mm:ss": each part with a "0" in front when it has one digit; hours may exceed 23.
    static QString texteDuree(std::int64_t secondes);
    // The weekday word, then "dd Mmm yyyy hh:mm:ss" with the locale's short month name.
    static QString texteDate(const QDateTime& instant);
    // "dd/mm/yyyy"
    static QString texteJour(const QDate& jour);

  private:
    QString client_;
    QString dossier_;
    QString chemin_;
    QDateTime debut_;
    std::int64_t debutSecondes_;
};
