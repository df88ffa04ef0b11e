// The model hands a tag to the first family that claims it, so a tag claimed twice would silently
// skip the second family's conversion and engine value, and an unclaimed parameter would read 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/param_tag.h"
#include "params/envelope_family.h"
#include "params/feedback_module_family.h"
#include "params/lfo_family.h"
#include "params/master_family.h"
#include "params/reverb_family.h"
#include "params/routing_family.h"
#include "params/tap_chain_family.h"
#include "params/tap_drive_family.h"
#include "params/tap_filter_family.h"
#include "params/timing_family.h"

namespace {

// Pairs a family's display name with one of its static tag predicates.
struct Claim {
    const char* family;
    bool (*claims)(int32_t tag);
};

// The converts predicate of each of the ten families; a family left out of this table is counted
// by neither test.
constexpr Claim kConversions[] = {
    {"master", &MasterFamily::converts},
    {"reverb", &ReverbFamily::converts},
    {"tap chain", &TapChainFamily::converts},
    {"tap filter", &TapFilterFamily::converts},
    {"tap drive", &TapDriveFamily::converts},
    {"feedback module", &FeedbackModuleFamily::converts},
    {"LFO", &LfoFamily::converts},
    {"envelope", &EnvelopeFamily::converts},
    {"timing", &TimingFamily::converts},
    {"routing", &RoutingFamily::converts},
};

// Only these three families are checked for readsOut overlaps.
constexpr Claim kReadOuts[] = {
    {"tap chain", &TapChainFamily::readsOut},
    {"LFO", &LfoFamily::readsOut},
    {"timing", &TimingFamily::readsOut},
};

// Takes the array by reference so N is deduced and both tables can share one function.
template <std::size_t N>
int claimsOf(const Claim (&claims)[N], int32_t tag)
{
    int count = 0;
    for (const Claim& claim : claims)
        count += claim.claims(tag) ? 1 : 0;
    return count;
}

TEST(FamilyOwnership, EveryHostParameterBelongsToExactlyOneFamily)
{
    // An exact count of 1 rejects both an unclaimed parameter and one claimed twice.
    for (int32_t tag = 0; tag < kNumParams; ++tag)
        EXPECT_EQ(claimsOf(kConversions, tag), 1) << "tag " << tag;
}

TEST(FamilyOwnership, NoOtherTagIsConvertedOrReadOutByTwoFamilies)
{
    // Tags from kNumParams up to kTagCount may be unclaimed but must never be claimed twice.
    for (int32_t tag = kNumParams; tag < kTagCount; ++tag) {
        EXPECT_LE(claimsOf(kConversions, tag), 1) << "tag " << tag;
        EXPECT_LE(claimsOf(kReadOuts, tag), 1) << "tag " << tag;
    }
}

}  // namespace
