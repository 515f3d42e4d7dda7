/*
 * Builds each font anew on every call; families are tried in the listed order.
 */
#include "app/InterfaceFont.h"

#include <QStringList>

QFont InterfaceFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    return font;
}

QFont CaptionFont() {
    return QFont(QStringLiteral("Liberation Sans"));
}
