/*
 * Polls the ads service each Update and lets the derived class decide visibility, refresh and
 * press handling.
 */
#include "Runtime/AdControl.h"

#include "Engine/UI/Button.h"
#include "Runtime/KorvelAdsService.h"

namespace Korvel::WordConnect {

void AdControl::SetParts(Engine::GameObject* content, Engine::Button* button)
{
    content_ = content;
    button_ = button;
}

void AdControl::OnEnable()
{
    if (button_)
        button_->onClick().Subscribe(this, &AdControl::OnClick);
}

void AdControl::OnDisable()
{
    if (button_)
        button_->onClick().Unsubscribe(this, &AdControl::OnClick);
}

void AdControl::Update()
{
    if (!content_)
        return;
    KorvelAdsService* ads = KorvelAdsService::Instance();
    const bool shown = ads && Shown(*ads);
    // Compared first, so SetActive is called on a change and not on every frame.
    if (content_->activeSelf() != shown)
        content_->SetActive(shown);
    if (shown)
        Refresh(*ads);
}

void AdControl::OnClick()
{
    // Looked up anew for each press; without a service the press does nothing.
    if (KorvelAdsService* ads = KorvelAdsService::Instance())
        Press(*ads);
}

}  // namespace Korvel::WordConnect
