#pragma once

#include "Cloud/Model/Request.h"

namespace salita {

/// What one write would do to its document.
struct Change {
    Change(const Write& write, Document stored, Timestamp now);

    bool IsDelete() const { return write.kind == Write::Kind::Delete; }

    const Write& write;
    Document before;
    Document after;  // only its path and fields; none for a delete
};

}  // namespace salita
