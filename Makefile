# make run: build in release mode and start the program.
# make test: build and run every test (SANITIZE=1 or address: with ASan and UBSan;
#   SANITIZE=thread: with TSan).
# make test-threads: the tests labelled threads (the remembered lists, read and
#   written on threads of their own), under ThreadSanitizer.
# make bench: build the benchmarks in release mode and run them.
# make fuzz: build the fuzz targets with clang and run each FUZZ_SECONDS.
# make test-windows: cross-compile the program and its tests for Windows (Qt and TagLib
#   built once from Debian's source into ~/.cache/tagueur), run them and the real window under Wine.
# make windows-package: the zip a Windows user unpacks and runs, checked under Wine.
# make windows-installer: the MSI, installed, run, uninstalled and upgraded under Wine.
# make package: build the Debian package with Debian's hardening flags and check it with lintian.

JOBS ?= $(shell nproc)
SANITIZE ?=
# The builds of CMakePresets.json.
TEST_PRESET := $(if $(SANITIZE),sanitize$(if $(filter thread,$(SANITIZE)),-thread),debug)

FUZZ_SECONDS ?= 30

.PHONY: deps release run test test-threads bench fuzz windows test-windows windows-package windows-installer package clean

deps:
	@./scripts/install-deps run

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: release
	./build/release/tagueur

test:
	@./scripts/install-deps test
	cmake --preset $(TEST_PRESET)
	cmake --build --preset $(TEST_PRESET) -j $(JOBS)
	ctest --preset $(TEST_PRESET) -j $(JOBS)

# Builds only what the tests labelled threads run.
test-threads:
	@./scripts/install-deps test
	cmake --preset sanitize-thread
	cmake --build --preset threads -j $(JOBS)
	ctest --preset threads -j $(JOBS)

bench:
	@./scripts/install-deps bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./bench/run build/bench

fuzz:
	@./scripts/install-deps fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	./tests/fuzz/run build/fuzz $(FUZZ_SECONDS)

windows: deps
	@./scripts/install-deps windows
	qt=$$(./scripts/build-windows-qt | tail -n 1) && taglib=$$(./scripts/build-windows-taglib | tail -n 1) && \
		TAGUEUR_WINDOWS_QT="$$qt" TAGUEUR_WINDOWS_TAGLIB="$$taglib" cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

test-windows: windows
	cd build/windows && ctest --output-on-failure
	./scripts/wine-window build/windows/tagueur.exe build/windows/window-under-wine.png

windows-package: windows
	cd build/windows && cpack -G ZIP
	./scripts/check-windows-zip build/windows/tagueur-*-windows-x64.zip

# Built apart with Debian's own compiler and linker flags (hardening, bindnow,
# fortify), at the release build's optimisation.
windows-installer: windows
	cmake --build build/windows --target installer
	./scripts/check-windows-installer build/windows/tagueur-*-windows-x64.msi build/windows/tagueur.exe \
		build/windows/tagueur-cli.exe

package:
	@./scripts/install-deps package
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	cd build/package && cpack -G DEB
	lintian --fail-on error build/package/tagueur_*.deb

clean:
	rm -rf build
