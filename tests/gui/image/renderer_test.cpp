// The software renderer: geometry of lines, rectangles and bitmaps, clipping to the view,
// offscreen contexts, text, and one small frame compared with its stored reference picture.
#include "gui/controls/ctext_label.h"
#include "gui/image/cbitmap.h"
#include "gui/image/cdraw_context.h"
#include "gui/image/cfont_desc.h"
#include "gui/image/coffscreen_context.h"
#include "kit_fixture.h"
#include "reference_image.h"

namespace {

// Both colours are opaque. kPaper fills each canvas and kInk is the pen, so paintedBounds against
// kPaper finds exactly what was drawn.
constexpr CColor kInk{62, 89, 78, 255};
constexpr CColor kPaper{142, 205, 177, 255};

// Pixels of the picture that are not the background colour, as a set of rows and columns.
CRect paintedBounds(const PixelImage& image, const CColor& background)
{
    // Stays default-constructed when every pixel is background, which the text test checks with
    // isEmpty.
    CRect bounds;
    bool any = false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y) == background)
                continue;
            const CRect pixel(x, y, x + 1, y + 1);
            // The first painted pixel seeds the bounds and each later one widens them. Right and
            // bottom are exclusive, so a single pixel at (5,10) gives (5,10,6,11).
            bounds = any ? bounds.unite(pixel) : pixel;
            any = true;
        }
    }
    return bounds;
}

class Canvas : public ::testing::Test {
protected:
    // A 40 by 30 picture with a context covering all of it, filled with kPaper and set to draw
    // both frames and fills in kInk.
    Canvas() : image(40, 30), context(image, CRect(0, 0, 40, 30))
    {
        image.fill(kPaper);
        context.setFrameColor(kInk);
        context.setFillColor(kInk);
    }
    PixelImage image;
    CDrawContext context;
};

TEST_F(Canvas, LinesIncludeBothEndPoints)
{
    context.moveTo(CPoint(5, 20));
    context.lineTo(CPoint(5, 10));
    // The pixels at x 5 from row 10 to row 20 are painted. The exclusive bottom of 21 shows that
    // the starting point at row 20 was drawn as well as the end at row 10.
    EXPECT_EQ(paintedBounds(image, kPaper), CRect(5, 10, 6, 21));
    // The pen is left at the last point it drew to.
    EXPECT_EQ(context.getPenPosition(), CPoint(5, 10));
}

TEST_F(Canvas, RectangleFillCoversItsPixelsAndTheFrameItsOutermostOnes)
{
    context.setFillColor(kWhiteCColor);
    context.drawRect(CRect(10, 5, 19, 15), kDrawFilledAndStroked);
    // Filling and stroking together stay inside the rectangle. The frame takes the outermost
    // pixels (10,5) and (18,14), which are the last column and row inside, and the white fill
    // shows at (11,6).
    EXPECT_EQ(paintedBounds(image, kPaper), CRect(10, 5, 19, 15));
    EXPECT_EQ(image.pixel(10, 5), kInk);
    EXPECT_EQ(image.pixel(18, 14), kInk);
    EXPECT_EQ(image.pixel(11, 6), kWhiteCColor);
}

TEST_F(Canvas, ClipKeepsDrawingInsideIt)
{
    context.setClipRect(CRect(10, 10, 20, 20));
    context.drawRect(CRect(0, 0, 40, 30), kDrawFilled);
    context.drawPoint(CPoint(5, 5), kInk);
    // Neither the full-canvas fill nor the point at (5,5), which is outside the clip, leaves
    // anything beyond the clip rectangle.
    EXPECT_EQ(paintedBounds(image, kPaper), CRect(10, 10, 20, 20));
}

TEST_F(Canvas, BitmapsDrawFromTheirOffsetWithTheirOwnAlphaTimesTheGivenOne)
{
    PixelImage strip(2, 4);
    strip.fill(CColor{255, 0, 0, 255});
    // The strip holds two 2 by 2 frames. Rows 0 and 1 stay red, and rows 2 and 3 turn green by
    // setting byte 1 and clearing byte 0, so the bytes run red, green, blue, alpha.
    for (int x = 0; x < 2; ++x) {
        for (int y = 2; y < 4; ++y) {
            uint8_t* p = strip.at(x, y);
            p[1] = 255;  // lower frame green
            p[0] = 0;
        }
    }
    strip.at(1, 3)[3] = 0;  // one transparent pixel
    auto* bitmap = new CBitmap(strip);
    // Offset (0,2) picks the lower, green frame. Destination pixel (1,1) maps to source (1,3),
    // whose alpha is 0, so the paper stays visible there.
    context.drawBitmap(bitmap, CRect(0, 0, 2, 2), CPoint(0, 2));
    EXPECT_EQ(image.pixel(0, 0), (CColor{0, 255, 0, 255}));
    EXPECT_EQ(image.pixel(1, 1), kPaper);
    context.drawBitmap(bitmap, CRect(4, 0, 6, 2), CPoint(0, 0), 0.5f);
    // Offset (0,0) picks the red frame at half alpha over kPaper (142,205,177). Halfway between
    // the two is (198.5,102.5,88.5), which the expected colour matches after rounding.
    EXPECT_EQ(image.pixel(4, 0), (CColor{199, 102, 88, 255}));
    bitmap->forget();
}

TEST(Offscreen, StartsTransparentAndShowsWhatIsBelowWhereNothingWasDrawn)
{
    // A zero width gives no offscreen at all.
    EXPECT_EQ(COffscreenContext::create(nullptr, 0, 10), nullptr);
    COffscreenContext* offscreen = COffscreenContext::create(nullptr, 4, 2);
    ASSERT_NE(offscreen, nullptr);
    offscreen->beginDraw();
    offscreen->setFillColor(kInk);
    offscreen->drawRect(CRect(0, 0, 2, 2), kDrawFilled);
    offscreen->endDraw();
    PixelImage image(4, 2);
    image.fill(kPaper);
    CDrawContext target(image, CRect(0, 0, 4, 2));
    // Only the left two columns were filled. The offscreen starts transparent, so its right half
    // shows the target's kPaper.
    offscreen->copyFrom(&target, CRect(0, 0, 4, 2));
    EXPECT_EQ(image.pixel(1, 1), kInk);
    EXPECT_EQ(image.pixel(2, 1), kPaper);
    offscreen->forget();
}

TEST_F(Canvas, TextStaysInItsRectangleAndUnderlineAddsARule)
{
    auto* font = new CFontDesc("Arial", 11);
    context.setFont(font);
    context.setFontColor(kInk);
    // The text is centred in the rectangle (2,2)-(38,17), and the bounds of its painted pixels
    // must lie inside it.
    context.drawString("Mix", CRect(2, 2, 38, 17), kCenterText);
    const CRect plain = paintedBounds(image, kPaper);
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_GE(plain.left, 2);
    EXPECT_LE(plain.right, 38);
    EXPECT_GE(plain.top, 2);
    EXPECT_LE(plain.bottom, 17);
    image.fill(kPaper);
    font->setStyle(kUnderlineFace);
    context.drawString("Mix", CRect(2, 2, 38, 17), kCenterText);
    const CRect underlined = paintedBounds(image, kPaper);
    // The text is redrawn on a fresh canvas with the underline style set on the same font object,
    // and the painted area must now reach lower than the plain text did.
    EXPECT_GT(underlined.bottom, plain.bottom);
    font->forget();
}

// Draws with every primitive the controls use, partly outside its own rectangle.
class PrimitivesView : public CView {
public:
    using CView::CView;
    void draw(CDrawContext* context) override
    {
        // Every coordinate is taken relative to size, the view's rectangle. The first line starts
        // 6 pixels above the view, and the clip cuts that part off.
        const CRect& r = size;
        context->setDrawMode(kAliasing);
        context->setFrameColor(kInk);
        context->setFillColor(kPaper);
        context->drawRect(CRect(r.left + 2, r.top + 2, r.left + 14, r.top + 12), kDrawFilledAndStroked);
        context->moveTo(CPoint(r.left + 16, r.top - 6));  // runs out of the view: clipped
        context->lineTo(CPoint(r.left + 16, r.bottom - 2));
        context->lineTo(CPoint(r.right - 2, r.top + 2));
        // The diagonal and the row of white points under it are drawn anti-aliased; the dashed
        // line after them is aliased again.
        context->setDrawMode(kAntiAliasing);
        context->moveTo(CPoint(r.left + 2, r.bottom - 2));
        context->lineTo(CPoint(r.left + 14, r.top + 14));
        for (int i = 0; i < 6; ++i)
            context->drawPoint(CPoint(r.left + 2 + 2 * i, r.bottom - 5), kWhiteCColor);
        context->setLineStyle(kLineOnOffDash);
        context->setDrawMode(kAliasing);
        context->drawLine(CPoint(r.left + 2, r.top + 14), CPoint(r.left + 14, r.top + 14));
        context->setLineStyle(kLineSolid);
        setDirty(false);
    }
};

class ReferenceFrameTest : public KitTest {};

TEST_F(ReferenceFrameTest, SmallFrameMatchesItsReferencePicture)
{
    // The fixture's 200 by 100 frame is closed and replaced by a 96 by 64 one, which the fixture's
    // destructor then closes.
    frame->close();
    frame = new CFrame(CRect(0, 0, 96, 64), nullptr, &editor);
    frame->setBackgroundColor(CColor{34, 38, 44, 255});

    PixelImage gradient(24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            uint8_t* p = gradient.at(x, y);
            p[0] = 232;
            p[1] = 148;
            p[2] = 36;
            // Alpha grows across each row from 0 at x 0 to 255 at x 23; for example, x 11 gives
            // 2805 / 23, truncated to 121.
            p[3] = static_cast<uint8_t>(x * 255 / 23);
        }
    }
    auto* orange = new CBitmap(gradient);
    auto* badge = new CView(CRect(4, 4, 28, 28));
    badge->setBackground(orange);
    // The test gives up its own reference right after handing the bitmap to the view, as it does
    // again below with the underline font.
    orange->forget();
    frame->addView(badge);
    frame->addView(new PrimitivesView(CRect(32, 4, 58, 28)));

    auto* plain = new CTextLabel(CRect(4, 32, 92, 46), "Delay 1/8");
    plain->setFont(kNormalFontSmall);
    plain->setFontColor(CColor{230, 232, 235, 255});
    plain->setBackColor(CColor{52, 58, 66, 255});
    plain->setFrameColor(CColor{232, 148, 36, 255});
    frame->addView(plain);
    auto* underlineFont = new CFontDesc("Arial", 11, kUnderlineFace);
    auto* link = new CTextLabel(CRect(4, 48, 92, 62), "zeq-works");
    link->setFont(underlineFont);
    underlineFont->forget();
    link->setFontColor(CColor{130, 180, 255, 180});
    link->setTransparency(true);
    link->setHoriAlign(kLeftText);
    frame->addView(link);

    // Drawn last, so on top: an offscreen copied with half of it left transparent.
    class OffscreenView : public CView {
    public:
        using CView::CView;
        void draw(CDrawContext* context) override
        {
            // A fresh offscreen the size of the view is made and released on every draw. Its left
            // half is filled with kInk, a kPaper diagonal crosses it, and copyFrom places it at
            // the view's own rectangle.
            COffscreenContext* offscreen = COffscreenContext::create(getFrame(), getWidth(), getHeight());
            offscreen->setFillColor(kInk);
            offscreen->drawRect(CRect(0, 0, getWidth() / 2, getHeight()), kDrawFilled);
            offscreen->setFrameColor(kPaper);
            offscreen->drawLine(CPoint(0, 0), CPoint(getWidth() - 1, getHeight() - 1));
            offscreen->copyFrom(context, size);
            offscreen->forget();
            setDirty(false);
        }
    };
    frame->addView(new OffscreenView(CRect(62, 4, 92, 28)));

    // The whole window is rendered headless and compared with the stored picture.
    EXPECT_TRUE(matchesReferenceImage(window().render(), "renderer_scene.png"));
}

}  // namespace
