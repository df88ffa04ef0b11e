/*
 * Turns each applied value into engine values and keeps the host view, the editor and the current
 * preset in step with them. A static table, built once, maps every tag below kAllParams to the
 * first family whose converts claims it. applyParameter ends MIDI learn, marks the model dirty and
 * records the host view. It then lets the owning family, or the frame's own switch, convert the
 * value and, unless told otherwise, notifies the editor and writes every host parameter back into
 * the preset. Families hold a reference to the model and can call applyParameter with ghost tags,
 * so one applied value may recurse on the same thread.
 */
#include "parameter_model.h"

#include <cmath>

namespace {

// Host parameters are the tags 0 to kNumParams - 1; applyParameter writes only these into the host
// view.
bool isHostParameter(int32_t tag)
{
    return tag >= 0 && tag < kNumParams;
}

// Ghost tags tell the editor about the parameter they stand for.
int32_t notifiedTag(int32_t tag)
{
    // A ghost in either eight-tap range maps to the tap at the same offset; for example
    // kAmtPostTap0Ghost + 2 notifies as kAmtPostTap0 + 2.
    if (tag >= kAmtPostTap0Ghost && tag <= kAmtPostTap7Ghost)
        return kAmtPostTap0 + (tag - kAmtPostTap0Ghost);
    if (tag >= kTapToFB0Ghost && tag <= kTapToFB7Ghost)
        return kTapToFB0 + (tag - kTapToFB0Ghost);
    switch (tag) {
    case kSelectFBGhost: return kSelectFB;
    case kSyncModGhost: return kSyncMod;
    case kNumModGhost: return kNumMod;
    case kDenomModGhost: return kDenomMod;
    // kActiveFBGhost has no case here, so like every non-ghost tag it notifies as itself.
    default: return tag;
    }
}

}  // namespace

std::array<ParameterModel::Family, kAllParams> ParameterModel::findOwners()
{
    struct Claim {
        Family family;
        bool (*converts)(int32_t tag);
    };
    // Order decides ties: a tag claimed by two families goes to the first one listed.
    static constexpr Claim kClaims[] = {
        {Family::master, &MasterFamily::converts},       {Family::reverb, &ReverbFamily::converts},
        {Family::tapChain, &TapChainFamily::converts},   {Family::tapFilter, &TapFilterFamily::converts},
        {Family::tapDrive, &TapDriveFamily::converts},   {Family::feedbackModule, &FeedbackModuleFamily::converts},
        {Family::lfo, &LfoFamily::converts},             {Family::envelope, &EnvelopeFamily::converts},
        {Family::timing, &TimingFamily::converts},       {Family::routing, &RoutingFamily::converts},
    };
    // Value-initialised to Family::none, so a tag no family claims falls through to the frame's
    // switch in convert.
    std::array<Family, kAllParams> found{};
    for (int32_t tag = 0; tag < kAllParams; ++tag) {
        for (const Claim& claim : kClaims) {
            if (claim.converts(tag)) {
                found[tag] = claim.family;
                break;
            }
        }
    }
    return found;
}

// Built during static initialisation from the families' static converts alone, so no model has to
// exist first.
const std::array<ParameterModel::Family, kAllParams> ParameterModel::owners = ParameterModel::findOwners();

// The families that call others are built after them: the reverb calls the master, the timing
// calls the LFO.
ParameterModel::ParameterModel(EngineParams& params, ParameterModelHost& modelHost)
    : frame(params.frame), host(modelHost), master(params.master, params.reverb, params.requests),
      reverb(params.reverb, master, host), tapChain(params.tapChain, hostView, *this),
      tapFilter(params.tapFilter, params.requests, host), tapDrive(params.tapDrive),
      feedbackModule(params.feedbackModule, params.requests, host),
      lfo(params.lfo, params.timing, params.frame, params.requests, host, *this),
      envelope(params.envelope, params.frame),
      timing(params.timing, params.frame, params.requests, lfo, host, *this),
      routing(params.routing, params.tapChain, params.timing, host, *this)
{
}

void ParameterModel::endLearnSilently()
{
    learn.store(0.0f);
    // 128 lies past the MIDI controller numbers 0..127.
    controller.store(128);
}

void ParameterModel::applyParameter(int32_t tag, float value)
{
    // A NaN from any source is converted as 0, so no family ever stores it.
    if (std::isnan(value))
        value = 0.0f;
    endLearnSilently();
    dirty.store(true);
    // The editor hears that learn ended before the conversion, which sets learn again when the tag
    // is kMIDILearnZeqNimbar.
    host.notifyEditor(kMIDILearnZeqNimbar, 0.0f);
    if (isHostParameter(tag))
        hostView.store(tag, value);

    const Conversion conversion = convert(tag, value);
    // Set again now that the engine values are written: a host-view copy that ran during the
    // conversion has to run once more.
    dirty.store(true);
    // A family returning endsWithoutStoreBack skips the editor notification as well as the
    // store-back.
    if (conversion == Conversion::endsWithoutStoreBack)
        return;

    host.notifyEditor(notifiedTag(tag), value);
    // During a preset push the only reaction is a zoom refresh; nothing is written back into the
    // preset.
    if (host.isPushingPreset()) {
        host.invalidateZoomPoll();
        return;
    }
    storeBack();
}

Conversion ParameterModel::convert(int32_t tag, float v)
{
    Conversion conversion = Conversion::done;
    // When a family owns the tag, its Conversion is returned unchanged; only unowned tags reach
    // the switch below.
    if (callOwner(*this, tag, [&](auto& family) { conversion = family.apply(tag, v); }))
        return conversion;
    switch (tag) {
    case kMeterMode:
        frame.meterMode.store(v);
        // A new meter mode clears the held peaks.
        frame.meterPeaks.fill(0.0f);
        break;
    case kMIDILearnZeqNimbar:
        learn.store(v);
        break;
    default:  // every other tag runs the frame only
        break;
    }
    return Conversion::done;
}

void ParameterModel::storeBack()
{
    // Values come from getEngineValue, so the preset receives each value as the engine converted
    // it, not as it was sent.
    for (int32_t p = 0; p < kNumParams; ++p)
        host.storeIntoCurrentPreset(p, getEngineValue(p));
}
