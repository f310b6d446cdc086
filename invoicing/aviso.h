#pragma once

#include "framework/ui/messagebox.h"

#include <QString>

// A check's refusal: what to tell the user and with which kind of box. The
// screen shows it and ends the event silently.
struct Aviso {
    MessageKind kind = MessageKind::Warning;
    QString texto;

    friend bool operator==(const Aviso&, const Aviso&) = default;
};

// Shows the refusal in its box.
inline void Mostra(const Aviso& aviso) {
    MessageBox(aviso.kind, aviso.texto);
}
