#pragma once

class TDBDateEdit;

// The issue-period filter of the billing screens: a check box and two date
// boxes, editable only while the box is checked.
namespace Periodo {

// Editable, enabled and white when `ligado`; otherwise read-only, disabled,
// in the menu colour and empty.
void aplica(bool ligado, TDBDateEdit* inicial, TDBDateEdit* final);

} // namespace Periodo
