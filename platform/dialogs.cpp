/*
 * Converts the "|"-separated description and pattern pairs of a FileRequest filter into the
 * ";;"-joined filter string of Qt's file dialogs.
 */
#include "platform/dialogs.h"

#include <QStringList>

QString Dialogs::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps two parts at a time, so a last description with no pattern after it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Qt reads the patterns from the last parentheses: drop any the description holds.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, pattern);
    }
    return filters.join(QStringLiteral(";;"));
}
