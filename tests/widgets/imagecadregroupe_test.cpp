#include "widgets/imagecadregroupe.h"

#include <QPixmap>
#include <QPixmapCache>
#include <gtest/gtest.h>

// The group box's frame picture, read beforehand in its format, is the very picture the style then
// reads by its path, found in the pixmap cache, so no picture plugin is loaded for it; and it is
// the picture Qt's own reading gives.
TEST(ImageCadreGroupe, IsFoundWhereTheStyleReadsItAndIsQtsOwnPicture) {
    QPixmapCache::clear();
    const QPixmap preparee = ImageCadreGroupe::prepare();
    ASSERT_FALSE(preparee.isNull());
    EXPECT_EQ(QPixmap(ImageCadreGroupe::chemin()).cacheKey(), preparee.cacheKey());

    QPixmapCache::clear();
    const QPixmap deQt(ImageCadreGroupe::chemin());
    EXPECT_NE(deQt.cacheKey(), preparee.cacheKey());
    EXPECT_EQ(deQt.toImage(), preparee.toImage());
}
