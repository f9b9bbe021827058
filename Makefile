# The two commands of the README: `make play` and `make test`.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
# What scripts/setup installs: play (build and forge), test or fuzz.
SETUP_NEED ?= play

.PHONY: play test setup build configure install uninstall sheet maps asan fuzz fuzz-long soak bench format clean

play: build
	cd $(BUILD)/run && ./vermina2

test: SETUP_NEED = test
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

setup:
	./scripts/setup $(SETUP_NEED)

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVERMINA2_WERROR=$(WERROR) \
	  $(if $(filter play,$(SETUP_NEED)),,-DVERMINA2_TESTS=ON) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game installed for the desktop under PREFIX (and DESTDIR, for staging);
# uninstall removes what that install's manifest lists.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	cmake -DMANIFEST=$(PREFIX)/share/vermina2/install-manifest.txt -P cmake/uninstall.cmake

# Contact sheets of every generated picture, one PNG per group.
sheet: build
	cmake --build $(BUILD) --target sheet

# The picture of every shipped map, with its overlays and route, in build/maps/.
maps: build
	cmake --build $(BUILD) --target maps

# The test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	$(MAKE) test BUILD=build-asan BUILD_TYPE=Debug CMAKE_ARGS=-DVERMINA2_SANITIZE=ON

# The readers' fuzz targets (clang, libFuzzer), each run briefly.
FUZZ_SECONDS ?= 60
fuzz: SETUP_NEED = fuzz
fuzz: setup
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DVERMINA2_FUZZ=ON -DVERMINA2_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build-fuzz -j $(JOBS) --target fuzz

# Each fuzz target for an hour.
fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=3600

# The long soak: the sim built with the sanitizers on seeded random play for a
# million frames, without the allocator's quarantine so that its memory
# figures mean what they say. The last line of build-asan/soak.log sums it up.
SOAK_FRAMES ?= 1000000
SOAK_SEED ?= 1
soak: setup
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVERMINA2_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build build-asan -j $(JOBS) --target vermina2-sim vermina2
	cd build-asan/run && ASAN_OPTIONS=quarantine_size_mb=0 ../vermina2-sim --root . \
		--monkey $(SOAK_SEED) --frames $(SOAK_FRAMES) 2> ../soak.log; \
		status=$$?; tail -n 1 ../soak.log; exit $$status

# The frame and load benches, then the pacing in a window (tools/pace/pacing).
bench: SETUP_NEED = test
bench: build
	cd $(BUILD)/run && ../vermina2-bench
	tools/pace/pacing $(BUILD)

# The house style (.clang-format) over every C++ file: the game, the tools and
# the tests.
FORMAT_FILES = $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h' \
	'tests/*.cpp' 'tests/*.h')
format: SETUP_NEED = test
format: setup
	clang-format -i $(FORMAT_FILES)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
