/*
 * Opens the image module on the first call and returns the same codec pointer from then on. A
 * failure is remembered too: null, with one warning and no retry.
 */
#include "Render/ImageModule.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/LoadableModule.h"

namespace Render {

ImageCodec* ImageModule::Codec()
{
    static Engine::LoadableModule module(ImageCodec::moduleFile, ImageCodec::entryPoint);
    static ImageCodec* const codec = [] {
        ImageCodec* opened = module.Open<ImageCodec>();
        if (!opened)
            Engine::Log::Warning(std::string("images: none decoded or saved, ") + ImageCodec::moduleFile + " does not load");
        return opened;
    }();
    return codec;
}

}  // namespace Render
