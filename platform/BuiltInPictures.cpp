/*
 * Loads the built-in pictures and settles in each function what a failed load leaves: a blank
 * picture, an icon with fewer sizes, or the system's cursor.
 */
#include "BuiltInPictures.h"

QPixmap BuiltInPicture(const char* resource, QSize size)
{
    QPixmap picture(QString::fromLatin1(resource));
    if (picture.isNull()) {
        picture = QPixmap(size);
        // A pixmap made from a size alone holds undefined pixels until it is filled.
        picture.fill(Qt::transparent);
    }
    return picture;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const char* resource : {":/pictures/Icon16.png", ":/pictures/Icon32.png"}) {
        const QPixmap picture(QString::fromLatin1(resource));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}

QCursor HandCursor()
{
    const QPixmap hand(QStringLiteral(":/pictures/Hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The fingertip of the 32 by 32 hand.
    return QCursor(hand, 11, 1);
}
