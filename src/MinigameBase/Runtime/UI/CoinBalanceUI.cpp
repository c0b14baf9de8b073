/*
 * Writes the wallet's balance into a text label while the component is enabled. Changes to the
 * wallet and to the progress store lead to the same redraw, which reads the balance afresh and
 * keeps no copy.
 */
#include "MinigameBase/Runtime/UI/CoinBalanceUI.h"

#include "Progress/ProgressStore.h"
#include "Progress/WalletStore.h"

#include <string>

namespace Vyn::MinigameBase::UI {

using Korvel::WordConnect::ProgressStore;
using Korvel::WordConnect::WalletStore;

void CoinBalanceUI::Refresh()
{
    if (_textField)
        _textField->SetText(std::to_string(WalletStore::Balance()));
}

void CoinBalanceUI::OnEnable()
{
    WalletStore::Changed.Subscribe(this, &CoinBalanceUI::Refresh);
    ProgressStore::Changed.Subscribe(this, &CoinBalanceUI::Refresh);
    // Changes made while disabled reached no handler here, so the label is brought up to date at
    // once.
    Refresh();
}

void CoinBalanceUI::OnDisable()
{
    WalletStore::Changed.Unsubscribe(this, &CoinBalanceUI::Refresh);
    ProgressStore::Changed.Unsubscribe(this, &CoinBalanceUI::Refresh);
}

}  // namespace Vyn::MinigameBase::UI
