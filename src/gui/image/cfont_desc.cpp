/*
 * Defines the kit's shared fonts as static objects and exports fixed pointers to them.
 */
#include "cfont_desc.h"

namespace {

// Static storage: the shared fonts are never released, whatever their reference counts say.
CFontDesc systemFont("Arial", 12);
CFontDesc normalFontVeryBig("Arial", 18);
CFontDesc normalFontBig("Arial", 14);
CFontDesc normalFont("Arial", 12);
CFontDesc normalFontSmall("Arial", 11);
CFontDesc normalFontSmaller("Arial", 10);
CFontDesc normalFontVerySmall("Arial", 9);

// Defined after the fonts in this file, so they are constructed first. Each font gains one extra
// reference on top of its initial one, so a context releasing its font never drops a count to zero
// or deletes a static object.
struct KeepAlive {
    KeepAlive()
    {
        for (CFontDesc* font : {&systemFont, &normalFontVeryBig, &normalFontBig, &normalFont, &normalFontSmall,
                                &normalFontSmaller, &normalFontVerySmall})
            font->remember();
    }
} keepAlive;

}  // namespace

CFontDesc* const kSystemFont = &systemFont;
CFontDesc* const kNormalFontVeryBig = &normalFontVeryBig;
CFontDesc* const kNormalFontBig = &normalFontBig;
CFontDesc* const kNormalFont = &normalFont;
CFontDesc* const kNormalFontSmall = &normalFontSmall;
CFontDesc* const kNormalFontSmaller = &normalFontSmaller;
CFontDesc* const kNormalFontVerySmall = &normalFontVerySmall;
