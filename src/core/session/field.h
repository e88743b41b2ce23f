#pragma once

#include "core/session/tenths.h"

#include <QString>

#include <type_traits>

// A value of the session record that may never have been written.
// Unset is a state of its own: it counts as 0 in arithmetic and comparisons
// (through the conversion to T), shows as empty text, and is saved as an
// empty field, so a written 0 and "never written" stay apart.
template <class T> class Field {
public:
    constexpr Field() = default;
    constexpr Field(T v) : set_(true), v_(v) {} // NOLINT: a plain value writes the field

    constexpr Field &operator=(T v)
    {
        set_ = true;
        v_ = v;
        return *this;
    }

    constexpr bool isSet() const { return set_; }
    constexpr T value() const { return set_ ? v_ : T{}; }
    constexpr operator T() const { return value(); } // NOLINT: unset counts as 0

    constexpr void reset()
    {
        set_ = false;
        v_ = T{};
    }

    // Empty when unset, else the number written plainly (no leading blank).
    QString text() const
    {
        if (!set_)
            return {};
        if constexpr (std::is_integral_v<T>)
            return QString::number(v_);
        else if constexpr (std::is_floating_point_v<T>)
            return QString::number(v_, 'g', 15);
        else
            return v_.text();
    }

    // Same state and value; unset differs from a written 0 here on purpose.
    constexpr bool sameAs(const Field &o) const { return set_ == o.set_ && v_ == o.v_; }

private:
    bool set_ = false;
    T v_{};
};

using IntField = Field<int>;
using RealField = Field<double>;
using TenthsField = Field<Tenths>;
