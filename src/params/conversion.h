// What a family's conversion made of an applied value.
#pragma once

enum class Conversion {
    done,
    // The value is shown but never stored into the preset (a tempo the host drives).
    endsWithoutStoreBack,
};
