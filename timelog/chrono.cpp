/*
 * Holds one count's client, matter, folder and start instant, and turns instants and durations
 * into the texts that the stopwatch and the time log show. The start's time of day is kept in
 * whole seconds, while the elapsed time comes from the full date-times.
 */
#include "timelog/chrono.h"

#include <QLocale>
#include <QTime>

#include <array>

Chrono::Chrono(QString client, QString dossier, QString chemin, QDateTime debut)
    : client_(std::move(client)), dossier_(std::move(dossier)), chemin_(std::move(chemin)),
      debut_(std::move(debut)), debutSecondes_(debut_.time().msecsSinceStartOfDay() / 1000) {}

std::int64_t Chrono::secondesEcoulees(const QDateTime& maintenant) const {
    // Whole seconds of both instants, as the displayed start time drops its milliseconds too.
    const std::int64_t debut = debut_.toMSecsSinceEpoch() / 1000;
    const std::int64_t fin = maintenant.toMSecsSinceEpoch() / 1000;
    return fin > debut ? fin - debut : 0;
}

// Hours are not reduced to a day: 90061 seconds give 25 hours, 61 left over, hence "25:01:01".
QString Chrono::texteDuree(std::int64_t secondes) {
    const std::int64_t heures = secondes / 3600;
    const std::int64_t reste = secondes - 3600 * heures;
    const std::int64_t minutes = reste / 60;
    const std::int64_t sec = reste - 60 * minutes;
    const auto deux = [](std::int64_t n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    return deux(heures) + QLatin1Char(':') + deux(minutes) + QLatin1Char(':') + deux(sec);
}

QString Chrono::texteDate(const QDateTime& instant) {
    static const std::array<QString, 7> jours = {
        QStringLiteral("Lundi "),   QStringLiteral("Mardi "),    QStringLiteral("Mercredi "),
        QStringLiteral("Jeudi "),   QStringLiteral("Vendredi "), QStringLiteral("Samedi "),
        QStringLiteral("Dimanche ")};
    const QDate jour = instant.date();
    // The month name follows the system locale, while the weekday word is always one of the French
    // words above.
    const QString mois = QLocale::system().monthName(jour.month(), QLocale::ShortFormat);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so subtracting 1 indexes the array from 0
    // to 6.
    return jours[static_cast<std::size_t>(jour.dayOfWeek() - 1)] +
           jour.toString(QStringLiteral("dd ")) + mois + QLatin1Char(' ') +
           jour.toString(QStringLiteral("yyyy ")) +
           instant.time().toString(QStringLiteral("HH:mm:ss"));
}

QString Chrono::texteJour(const QDate& jour) {
    return jour.toString(QStringLiteral("dd/MM/yyyy"));
}
