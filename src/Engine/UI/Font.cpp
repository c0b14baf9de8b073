/*
 * Resolves a font name to metrics through one process-wide provider and caches the answer in each
 * font. A generation counter marks those caches stale, so installing a provider reaches existing
 * fonts at their next metrics() call, without keeping a list of them.
 */
#include "Engine/UI/Font.h"

#include "Engine/UI/BuiltinFontMetrics.h"

namespace Engine {
namespace {

struct ProviderState {
    Font::MetricsProvider provider;
    // Starts at 1 while a font starts at 0, so a new font's first metrics() call resolves.
    uint64_t generation = 1;
};

ProviderState& providerState()
{
    static ProviderState state;
    return state;
}

const std::shared_ptr<const FontMetrics>& builtinMetrics()
{
    static const std::shared_ptr<const FontMetrics> metrics = std::make_shared<BuiltinFontMetrics>();
    return metrics;
}

}  // namespace

const FontMetrics& Font::metrics() const
{
    const ProviderState& state = providerState();
    if (providerGeneration_ != state.generation) {
        metrics_ = state.provider ? state.provider(name_) : nullptr;
        if (!metrics_)
            metrics_ = builtinMetrics();
        providerGeneration_ = state.generation;
    }
    return *metrics_;
}

const std::shared_ptr<const Font>& Font::Default()
{
    static const std::shared_ptr<const Font> font = std::make_shared<Font>(defaultName);
    return font;
}

void Font::SetMetricsProvider(MetricsProvider provider)
{
    ProviderState& state = providerState();
    state.provider = std::move(provider);
    ++state.generation;
}

}  // namespace Engine
