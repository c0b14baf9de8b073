#pragma once

#include "Engine/UI/FontMetrics.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// A font by name, as text labels use it. What the name stands for is the render backend's
// business: it installs a metrics provider at start-up and rasterises text runs with the same
// font. "default" is the built-in UI font (one that covers Vietnamese, with an emoji fallback).
class Font {
public:
    // Metrics for a font name; null means "not known" (the built-in metrics are used then).
    using MetricsProvider = std::function<std::shared_ptr<const FontMetrics>(const std::string& name)>;

    static constexpr const char* defaultName = "default";

    explicit Font(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The installed provider's metrics for this name, else the built-in ones.
    const FontMetrics& metrics() const;

    // The built-in default font (one shared instance).
    static const std::shared_ptr<const Font>& Default();

    // Installs the backend's metrics (an empty provider restores the built-in metrics).
    static void SetMetricsProvider(MetricsProvider provider);

private:
    std::string name_;
    mutable std::shared_ptr<const FontMetrics> metrics_;
    mutable uint64_t providerGeneration_ = 0;
};

}  // namespace Engine
