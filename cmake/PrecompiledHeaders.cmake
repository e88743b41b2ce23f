# Precompiled Qt headers: the headers most sources include are parsed once per
# set of compile flags instead of once per source file.
#
# A precompiled header only serves a source compiled with the flags it was
# built with (the same defines, language and sanitizer options): GCC passes
# it over with a warning (-Winvalid-pch, an error where warnings are errors)
# and clang refuses it. So a target reuses another's (REUSE_FROM) only where
# both link the same Qt modules with the same options, and may add defines
# of its own that no Qt header reads: the core precompiles its own; the
# platform's is reused by the windows, the fake desktop, the program, the
# screenshot tool and the benchmarks; the tests have one per kind
# (tests/CMakeLists.txt). CMAKE_DISABLE_PRECOMPILE_HEADERS=ON turns them all
# off (the "release-gcc" preset does, so every source of the program still
# builds on its own includes).

# Qt Core: what the core and the core tests include most.
set(CADENTOR_PCH_CORE
    <QByteArray>
    <QDateTime>
    <QDir>
    <QFile>
    <QList>
    <QObject>
    <QString>
    <QStringList>
    <QVariant>
    <algorithm>
    <array>
    <optional>
    <vector>
)

# Qt Widgets and Gui: what the windows, the platform and the window tests
# include most, beside the above.
set(CADENTOR_PCH_WIDGETS
    ${CADENTOR_PCH_CORE}
    <QAccessible>
    <QAccessibleWidget>
    <QApplication>
    <QFont>
    <QImage>
    <QLabel>
    <QPainter>
    <QPlainTextEdit>
    <QPushButton>
    <QRadioButton>
    <QTableWidget>
    <QWidget>
)

# Qt Test for the tests, on top of either set.
set(CADENTOR_PCH_TEST <QTest> <QTemporaryDir>)

# TARGET, a program, reuses the precompiled header of FROM. Its sources
# include their own moc output, so AUTOMOC's mocs_compilation.cpp holds next
# to nothing and is compiled without the header, whose load would be all its
# cost. (Were a header's moc output in it, it still compiles: moc's output
# includes what it needs.)
function(cadentor_reuse_precompiled_headers target from)
    target_precompile_headers(${target} REUSE_FROM ${from})
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
        set(autogen_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
    endif()
    set_source_files_properties(${autogen_dir}/mocs_compilation.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
