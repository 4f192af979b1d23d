/*
 * Tests the pictures drawn by Artwork. The kPictures table drives a check that each factory gives
 * its fixed size, more than two colours, and full opacity where needed. Further tests check that
 * paired pictures differ, which way the tab arrows point, the ten stopwatch digits, that a long
 * word shrinks beside its tick, the pointer hot spot, and the icon sizes offered.
 */
#include "widgets/artwork.h"

#include <QPixmap>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Counts distinct ARGB values, alpha included. Requiring more than two rejects a blank picture or
// a flat fill with one edge colour.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Fails on the first pixel whose alpha is below 255.
bool opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

// One table row: a name for SCOPED_TRACE, the factory called fresh in each test, and the expected
// size.
struct Picture {
    const char* name;
    std::function<QImage()> make;
    QSize size;
    bool mustBeOpaque; // saved as a bitmap or laid over a skin: no transparent pixel
};

// The four launch buttons are listed one by one, so each index gets its own size and opacity
// check.
const Picture kPictures[] = {
    {"header", Artwork::header, {248, 85}, true},
    {"aboutPicture", Artwork::aboutPicture, {330, 191}, true},
    {"tabClosed", Artwork::tabClosed, {20, 84}, true},
    {"tabOpen", Artwork::tabOpen, {20, 84}, true},
    {"launchButton1", [] { return Artwork::launchButton(1); }, {40, 40}, true},
    {"launchButton2", [] { return Artwork::launchButton(2); }, {40, 40}, true},
    {"launchButton3", [] { return Artwork::launchButton(3); }, {40, 40}, true},
    {"launchButton4", [] { return Artwork::launchButton(4); }, {40, 40}, true},
    {"closePicture", Artwork::closePicture, {13, 13}, true},
    {"folderClosed", Artwork::folderClosed, {16, 16}, false},
    {"folderOpen", Artwork::folderOpen, {16, 16}, false},
    {"tick", Artwork::tick, {16, 16}, false},
    {"cross", Artwork::cross, {16, 16}, false},
    {"browse", Artwork::browse, {16, 16}, false},
    {"validate",
     [] {
         return Artwork::tickWithWord("VALIDER", false, {97, 29});
     },
     {97, 29},
     false},
    {"pointer", Artwork::pointerImage, {32, 32}, false},
    {"separator", Artwork::separator, {9, 24}, true},
    {"tray16", [] { return Artwork::trayImage(false, 16); }, {16, 16}, false},
    {"tray32", [] { return Artwork::trayImage(true, 32); }, {32, 32}, false},
    {"program32", [] { return Artwork::programImage(32); }, {32, 32}, false},
};

} // namespace

TEST(Artwork, EveryPictureHasItsSizeAndIsDrawn) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const QImage image = picture.make();
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_GT(distinctColours(image), 2);
        if (picture.mustBeOpaque) {
            EXPECT_TRUE(opaque(image));
        }
    }
}

// Whole images are compared with QImage equality, so two factories that drew the same pixels would
// fail here.
TEST(Artwork, PicturesThatComeInPairsDiffer) {
    EXPECT_NE(Artwork::tabClosed(), Artwork::tabOpen());
    EXPECT_NE(Artwork::folderClosed(), Artwork::folderOpen());
    EXPECT_NE(Artwork::trayImage(false, 32), Artwork::trayImage(true, 32));
    EXPECT_NE(Artwork::tick(), Artwork::cross());
    EXPECT_NE(Artwork::tickWithWord("Supprimer", true, {97, 29}),
              Artwork::tickWithWord("Supprimer", false, {97, 29}));
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
            EXPECT_NE(Artwork::launchButton(a), Artwork::launchButton(b)) << a << " " << b;
}

TEST(Artwork, TheTwoTabsPointOppositeWays) {
    // The light arrow on the grip is a triangle: narrow at its tip, tall at its base. Folded, it
    // points left (a click opens the window); open, it points right.
    auto tipIsLeft = [](const QImage& tab) {
        // Counts, for each column 4 to 15, the pixels in rows 30 to 53 whose grey level is above
        // 215. Columns with no light are skipped. Fewer than three lit columns gives nullopt, so a
        // missing arrow fails both expectations. Heights 2, 6, 10 mean the tip is on the left.
        QList<int> heights;
        for (int x = 4; x < 16; ++x) {
            int light = 0;
            for (int y = 30; y < 54; ++y)
                light += qGray(tab.pixel(x, y)) > 215 ? 1 : 0;
            if (light > 0)
                heights.append(light);
        }
        return heights.size() >= 3 ? std::optional(heights.first() < heights.last()) : std::nullopt;
    };
    EXPECT_EQ(tipIsLeft(Artwork::tabClosed()), std::optional(true));
    EXPECT_EQ(tipIsLeft(Artwork::tabOpen()), std::optional(false));
}

// The ten digits are compared by their raw bytes, so any two identical figures would leave fewer
// than ten in the set.
TEST(Artwork, DigitsAreTenDifferentFiguresOfTheStopwatchSize) {
    QSet<QByteArray> seen;
    for (int d = 0; d <= 9; ++d) {
        const QImage image = Artwork::digit(d);
        ASSERT_EQ(image.size(), QSize(15, 24)) << d;
        EXPECT_TRUE(opaque(image)) << d;
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 10);

    // Dark blue figures: the darkest pixel of an 8 is blue and much darker than the ground.
    const QImage eight = Artwork::digit(8);
    // Pixel (0,0) is taken as the ground colour and as the starting darkest pixel.
    QRgb darkest = eight.pixel(0, 0);
    for (int y = 0; y < eight.height(); ++y)
        for (int x = 0; x < eight.width(); ++x)
            if (qGray(eight.pixel(x, y)) < qGray(darkest))
                darkest = eight.pixel(x, y);
    // The darkest pixel must be blue with more than 40 over red, and at least 100 grey levels
    // darker than the corner.
    EXPECT_GT(qBlue(darkest), qRed(darkest) + 40);
    EXPECT_LT(qGray(darkest), qGray(eight.pixel(0, 0)) - 100);

    // Out of range: the blank ground, never a crash.
    EXPECT_EQ(Artwork::digit(-1).size(), QSize(15, 24));
    EXPECT_EQ(Artwork::digit(10).size(), QSize(15, 24));
}

TEST(Artwork, ALongWordStillFitsBesideItsTick) {
    // The word shrinks to fit: nothing is drawn in the last columns of a narrow button.
    const QImage image = Artwork::tickWithWord("Enregistrer et fermer", false, {97, 29});
    ASSERT_EQ(image.size(), QSize(97, 29));
    for (int y = 0; y < image.height(); ++y)
        EXPECT_EQ(qAlpha(image.pixel(96, y)), 0) << y;
    // A zero size returns an empty image rather than failing.
    EXPECT_EQ(Artwork::tickWithWord("VALIDER", false, {0, 0}).size(), QSize(0, 0));
}

TEST(Artwork, PointerTipIsAtItsHotSpot) {
    const QCursor cursor = Artwork::pointer();
    // The cursor hot spot is (12,1) on a 32×32 pixmap. Row 0 must be empty so that nothing sits
    // above the tip.
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 1));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    const QImage image = Artwork::pointerImage();
    // The tip is drawn at the hot spot and nothing stands above it.
    EXPECT_GT(qAlpha(image.pixel(12, 1)), 0);
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(qAlpha(image.pixel(x, 0)), 0) << x;
}

TEST(Artwork, TrayAndProgramIconsOfferSmallAndLargeSizes) {
    // Each icon must offer both the 16 and the 32 pixel size, whatever other sizes it has.
    for (const QIcon& icon : {Artwork::trayClosed(), Artwork::trayOpen(), Artwork::programIcon()}) {
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    }
}
