/*
 * Tests the button, check box, radio and shell-button painting helpers as pure functions of state,
 * geometry and colours, then drives real widgets with simulated mouse input and reads their
 * grabbed pixels. The pure tests pin the arithmetic: text offsets, gradient bands, corner size,
 * radio insets and colour lightening. The widget tests derive from ThemedTest, which resets the
 * global theme settings and pictures before and after each case, so a setting changed here does
 * not leak into later cases. Opened links and folders are read back from the fixture's recording
 * opener.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "controls/theme_paint.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_shell_button.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

using testing::PixelAt;
using testing::ThemedTest;

// WinRect takes left, top, right and bottom edges, so the item is 80 by 24. Per the table, hover
// moves the text rectangle 2 pixels up-left of normal and pressed moves it 2 pixels down-right.
// Both use the same derived colour pair in place of the passed one, and disabled keeps the normal
// rectangle with both colours one flat grey.
TEST(ButtonFace, EachStateHasItsTextRectangleAndColours) {
    const QRect item = WinRect(0, 0, 80, 24);
    const int32_t c1 = Rgb(80, 200, 250);
    const int32_t c2 = Rgb(0, 0, 60);
    struct Case {
        int state;
        QRect text;
        int32_t a, b;
    } cases[] = {
        {CZovButton::kNormal, WinRect(1, 1, 79, 23), c1, c2},
        {CZovButton::kHover, WinRect(-1, -1, 77, 21), Rgb(112, 255, 255), Rgb(0, 0, 108)},
        {CZovButton::kPressed, WinRect(3, 3, 81, 25), Rgb(112, 255, 255), Rgb(0, 0, 108)},
        {CZovButton::kDisabled, WinRect(1, 1, 79, 23), Rgb(243, 243, 243), Rgb(243, 243, 243)},
    };
    for (const Case& c : cases) {
        // Each expectation streams the state into its failure message, so a mismatch names the
        // table row that failed.
        const ButtonFace face = ButtonFaceFor(c.state, item, c1, c2);
        EXPECT_EQ(face.textRect, c.text) << c.state;
        EXPECT_EQ(face.a, c.a) << c.state;
        EXPECT_EQ(face.b, c.b) << c.state;
    }
}

// The stored state is combined with whether the window is enabled. An enabled window turns a
// stored kDisabled into kNormal and keeps kHover, while a disabled window yields kDisabled even
// over a stored kHover.
TEST(ButtonFace, StoredDisabledStateBecomesNormalAndADisabledWindowIsDisabled) {
    EXPECT_EQ(EffectiveButtonState(CZovButton::kDisabled, true), CZovButton::kNormal);
    EXPECT_EQ(EffectiveButtonState(CZovButton::kHover, true), CZovButton::kHover);
    EXPECT_EQ(EffectiveButtonState(CZovButton::kHover, false), CZovButton::kDisabled);
}

// Fill modes 1 and 2 give two stacked vertical gradients and no triangles. Modes 0, 3 and 7 give
// no bands and four triangles meeting at one apex.
TEST(ButtonFill, GlassAndTubeAreTwoBandsPyramidFourTriangles) {
    const QRect item = WinRect(0, 0, 100, 25);
    const int32_t a = Rgb(100, 100, 100);
    const int32_t b = Rgb(10, 10, 10);
    const ButtonFill glass = ButtonFillFor(1, item, a, b);
    ASSERT_EQ(glass.bands.size(), 2u);
    EXPECT_EQ(glass.bands[0], VerticalBand(0, 0, 100, 10, Rgb(140, 140, 140), a));  // trunc(25 / 2.5) = 10
    EXPECT_EQ(glass.bands[1], VerticalBand(0, 10, 100, 25, a, b));
    const ButtonFill tube = ButtonFillFor(2, item, a, b);
    ASSERT_EQ(tube.bands.size(), 2u);
    // The tube runs b to a and then a to b, so the colour b sits at both the top and the bottom
    // edge with a at the seam.
    EXPECT_EQ(tube.bands[0], VerticalBand(0, 0, 100, 12, b, a));
    EXPECT_EQ(tube.bands[1], VerticalBand(0, 12, 100, 25, a, b));  // from B - half - 1 = 12
    // Mode 0 and the values 3 and 7 all produce the same pyramid, so each mode tried here other
    // than 1 and 2 lands on it.
    for (int mode : {0, 3, 7}) {
        const ButtonFill pyramid = ButtonFillFor(mode, item, a, b);
        EXPECT_TRUE(pyramid.bands.empty());
        ASSERT_EQ(pyramid.triangles.size(), 4u) << mode;
        for (const GradientTriangle& t : pyramid.triangles) {
            // The apex is the item's centre with integer halving: 100 / 2 = 50 and 25 / 2 = 12.
            EXPECT_EQ(t.apex, QPoint(50, 12));
            EXPECT_EQ(t.edge, a);
            EXPECT_EQ(t.apexColor, b);
        }
    }
}

// Five percent of 30 by 10 is 1.5 by 0.5, which becomes 1 by 1, the height held up by the floor of
// one. Five percent of 200 by 60 is exactly 10 by 3.
TEST(ButtonRegion, CornerEllipseIsFivePercentAtLeastOne) {
    EXPECT_EQ(RoundedCornerEllipse(QSize(30, 10)), QSize(1, 1));
    EXPECT_EQ(RoundedCornerEllipse(QSize(200, 60)), QSize(10, 3));
}

// At height 12 the circle is a 12-pixel square starting at x 6. At height 24 it is a 15-pixel
// square with edges at y 7 and 22.
TEST(RadioGeometry, CircleAndDot) {
    EXPECT_EQ(RadioCircleRect(QRect(0, 0, 100, 12)), QRect(6, 0, 12, 12));
    EXPECT_EQ(RadioCircleRect(QRect(0, 0, 100, 24)), WinRect(0, 7, 15, 22));
    // A 15-pixel circle gets an inset of trunc(15 / 4) = 3.
    EXPECT_EQ(RadioDotInset(15), 3);
    EXPECT_EQ(RadioDotInset(7), 2);  // trunc(7 / 4) = 1 is not above 1
    // The check text rectangle is the item moved right by 20 pixels, with its width and height
    // unchanged.
    EXPECT_EQ(CheckTextRect(QRect(0, 0, 100, 20)), QRect(20, 0, 100, 20));
}

// State 0 gives the base lightened by 0.4 for a, the base for b and the light colour, and text 0.
// State 1 gives fixed hover values, with light being hover a lightened by 0.8. State 3 gives the
// flat disabled grey and the grey passed as text colour.
TEST(ShellButtonColours, BaseLightensOnHoverAndGreysWhenDisabled) {
    const int32_t grey = Rgb(120, 120, 120);
    const ShellButtonColors normal = ShellButtonColorsFor(0, kShellButtonBase, kShellButtonBase, 0, grey);
    EXPECT_EQ(normal,
              (ShellButtonColors{Lighten(kShellButtonBase, 0.4), kShellButtonBase, kShellButtonBase, 0}));
    const ShellButtonColors hover = ShellButtonColorsFor(1, kShellButtonBase, kShellButtonBase, 0, grey);
    EXPECT_EQ(hover.a, Rgb(142, 190, 0));
    EXPECT_EQ(hover.b, Rgb(183, 244, 0));
    EXPECT_EQ(hover.light, Lighten(Rgb(142, 190, 0), 0.8));
    const ShellButtonColors disabled = ShellButtonColorsFor(3, kShellButtonBase, kShellButtonBase, 0, grey);
    EXPECT_EQ(disabled.a, Rgb(243, 243, 243));
    EXPECT_EQ(disabled.text, grey);
    // The path button's text: the form colour's value times four, (0, 30, 60) → (0, 120, 240).
    EXPECT_EQ(ShellPathTextColor(Rgb(0, 30, 60)), Rgb(0, 120, 240));
}

// The fixture adds nothing of its own; it exists to get ThemedTest's reset of the theme, pictures
// and opener.
class ButtonWidgets : public ThemedTest {};

// A move sets kHover, a press kPressed, and the release returns to kHover and emits exactly one
// clicked. A Leave event sent directly then returns the button to kNormal.
TEST_F(ButtonWidgets, HoverPressAndLeaveChangeTheLookAndAClickIsReported) {
    CZovButton button(QStringLiteral("确定"));
    button.resize(80, 26);
    button.show();
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::mouseMove(&button, QPoint(10, 10));
    EXPECT_EQ(button.VisualState(), CZovButton::kHover);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.VisualState(), CZovButton::kPressed);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.VisualState(), CZovButton::kHover);
    EXPECT_EQ(clicked.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.VisualState(), CZovButton::kNormal);
}

TEST_F(ButtonWidgets, DisabledButtonIsAFlatGreyFace) {
    // The glass style lightens its top band even when disabled (243 lightened is 255), so it is the
    // tube and the pyramid that are flat.
    for (int mode : {2, 3}) {
        // Rounding is turned off so that the sampled pixel near the corner belongs to the painted
        // face.
        GlobalThemeSettings().button.fillMode = mode;
        GlobalThemeSettings().button.rounded = 0;
        CZovButton button(QString{});
        button.resize(60, 20);
        button.setEnabled(false);
        const QImage image = button.grab().toImage();
        // Three samples, near the top-left corner, at the centre and near the bottom-right corner,
        // must all be the flat disabled fill.
        EXPECT_EQ(PixelAt(image, 2, 2), kDisabledFill) << mode;
        EXPECT_EQ(PixelAt(image, 30, 10), kDisabledFill) << mode;
        EXPECT_EQ(PixelAt(image, 57, 17), kDisabledFill) << mode;
    }
}

// Setting isImage alone does not change the face: while the normal picture holds no pixels, the
// tube gradient is drawn. Once a 1 by 1 red picture is loaded, it covers the centre instead.
TEST_F(ButtonWidgets, FacePictureReplacesTheGradientOnlyWhenLoaded) {
    GlobalThemeSettings().button.isImage = 1;
    GlobalThemeSettings().button.fillMode = 2;
    GlobalThemeSettings().button.rounded = 0;
    CZovButton button(QString{});
    button.resize(40, 20);
    // No picture: the tube fill, B at the top edge.
    EXPECT_EQ(PixelAt(button.grab().toImage(), 20, 0), GlobalThemeSettings().button.color2);
    DibInfoHeader header;
    header.width = 1;
    header.height = 1;
    const char red[4] = {0, 0, static_cast<char>(255), 0};  // B, G, R, padding
    // The picture goes into the global theme images, and grabbing the same button again picks it
    // up with no change to the button itself.
    ASSERT_TRUE(GlobalThemeImages().buttonNormal.SetFromBits(header, red));
    EXPECT_EQ(PixelAt(button.grab().toImage(), 20, 10), Rgb(255, 0, 0));
}

// With is_xitong set the button has no mask even though rounding is on. Once it is cleared, the
// resize is what prompts the mask to be rebuilt. The rebuilt mask then cuts off the corner pixel
// and keeps the centre.
TEST_F(ButtonWidgets, SystemLookKeepsThePlatformButtonWithoutRoundedCorners) {
    GlobalThemeSettings().is_xitong = 1;
    GlobalThemeSettings().button.rounded = 1;
    CZovButton button(QStringLiteral("确定"));
    button.resize(80, 26);
    button.show();
    EXPECT_TRUE(button.mask().isEmpty());
    GlobalThemeSettings().is_xitong = 0;
    button.resize(90, 26);
    EXPECT_FALSE(button.mask().isEmpty());
    EXPECT_FALSE(button.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(button.mask().contains(QPoint(45, 13)));
}

// A click near the left of the check box checks it. Radios sharing a parent are mutually
// exclusive, so clicking the second one unchecks the first.
TEST_F(ButtonWidgets, CheckBoxAndRadioKeepTheirPlatformBehaviour) {
    CZovCheckBox check(QStringLiteral("锁定"));
    check.resize(100, 20);
    check.show();
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(check.isChecked());
    QWidget group;
    auto* first = new CZovRadio(QStringLiteral("单周"), &group);
    auto* second = new CZovRadio(QStringLiteral("双周"), &group);
    second->move(0, 30);
    group.resize(120, 60);
    group.show();
    first->setChecked(true);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 12));
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
}

// The circle's centre is taken from RadioCircleRect, the same helper the paint code is checked
// against above.
TEST_F(ButtonWidgets, CheckedRadioShowsTheGreenDot) {
    CZovRadio radio(QStringLiteral("是"));
    radio.resize(60, 24);
    radio.setChecked(true);
    const QImage image = radio.grab().toImage();
    const QRect circle = RadioCircleRect(radio.rect());
    EXPECT_EQ(PixelAt(image, circle.center().x(), circle.center().y()), Rgb(50, 150, 50));
}

// In owner-drawn mode the centre of the circle is not the dot colour, and the indicator area
// differs between the unchecked and checked grabs. Together these show the platform indicator is
// drawn instead of the dot.
TEST_F(ButtonWidgets, OwnerDrawnRadioShowsThePlatformIndicatorAndCentredText) {
    CZovRadio radio(QStringLiteral("是"));
    radio.SetOwnerDrawn(true);
    radio.resize(200, 24);
    const QImage unchecked = radio.grab().toImage();
    radio.setChecked(true);
    const QImage checked = radio.grab().toImage();
    const QRect circle = RadioCircleRect(radio.rect());
    EXPECT_NE(PixelAt(checked, circle.center().x(), circle.center().y()), Rgb(50, 150, 50));
    EXPECT_NE(checked.copy(CheckBoxIndicatorRect(radio.rect())),
              unchecked.copy(CheckBoxIndicatorRect(radio.rect())));  // the indicator shows the check
    // The text is centred in the 180 pixels right of the indicator's gap, not drawn at its left edge.
    int leftmostInk = -1;
    // Columns are scanned from x 20, past the indicator, left to right for the first pixel darker
    // than grey 100. The outer condition stops the scan once one is found.
    for (int x = 20; x < checked.width() && leftmostInk < 0; ++x)
        for (int y = 0; y < checked.height(); ++y)
            if (qGray(checked.pixel(x, y)) < 100) {
                leftmostInk = x;
                break;
            }
    // Centring in 180 pixels from x 20 puts the midpoint at 110, so a short text starts between 80
    // and 120. Text drawn at the left edge would start near 20 instead.
    EXPECT_GT(leftmostInk, 80);
    EXPECT_LT(leftmostInk, 120);
}

// A click on the link button hands its target to the opener, and the button stays kHover with the
// mouse still over it. A file URL is refused, leaving one recorded link. The path button asks the
// opener to show the folder, passing the file's own path.
TEST_F(ButtonWidgets, ShellButtonOpensItsLinkAndPathButtonShowsTheFolder) {
    CZovShellButton link(QStringLiteral("联系我们"));
    link.SetTarget(QStringLiteral("mailto:office@example.org"));
    link.resize(80, 24);
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(opener.links, QStringList{QStringLiteral("mailto:office@example.org")});
    EXPECT_EQ(link.VisualState(), CZovButton::kHover);

    link.SetTarget(QStringLiteral("file:///etc/passwd"));  // not a web or mail link: refused
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(opener.links.size(), 1);

    zov_button_shell_path path(QStringLiteral("打开所在文件夹"));
    path.SetTarget(QStringLiteral("/home/office/课程表.ruz"));
    path.resize(100, 20);
    path.show();
    QTest::mouseClick(&path, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(opener.folders, QStringList{QStringLiteral("/home/office/课程表.ruz")});
}

}  // namespace
}  // namespace quorvan
