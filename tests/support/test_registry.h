#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Each area's tests build into one executable; every test class registers
// itself here and the shared main runs them all in turn.
namespace testregistry {

using Factory = std::function<std::unique_ptr<QObject>()>;

std::vector<std::pair<const char *, Factory>> &all();

struct Registrar {
    Registrar(const char *name, Factory f) { all().emplace_back(name, std::move(f)); }
};

} // namespace testregistry

#define CADENTOR_TEST(Class)                                                                                           \
    static const testregistry::Registrar registrar_##Class(#Class, [] { return std::make_unique<Class>(); });
