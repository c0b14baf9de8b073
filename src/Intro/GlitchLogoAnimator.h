#pragma once

#include "Engine/UI/Image.h"
#include "Intro/GlitchAnimator.h"

// The glitch on an image (a logo). Its ghosts keep their own base positions, and a logo without a
// parent gets no ghosts, so nothing animates.
class GlitchLogoAnimator : public GlitchAnimator<Engine::Image> {
public:
    ENGINE_COMPONENT(GlitchLogoAnimator)

    // The element; when unset, the image on this object.
    Engine::Ref<Engine::Image> mainImage;

    Engine::Image* redImage() const { return redGhost(); }
    Engine::Image* cyanImage() const { return cyanGhost(); }

    // Makes `target` draw like `source`: the image settings and the whole rectangle layout.
    static void CopyImageStyle(const Engine::Image& source, Engine::Image& target);

protected:
    Engine::Ref<Engine::Image>& mainElement() override { return mainImage; }
    void CopyStyle(const Engine::Image& source, Engine::Image& target) const override
    {
        CopyImageStyle(source, target);
    }
    bool ghostsShareMainBase() const override { return false; }
};
