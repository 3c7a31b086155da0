"""Builds the Python package with the project's CMake build: the module and
its own copy of libvariates, installed into the package directory and found
there through $ORIGIN. The version is the C header's."""

import os
import re
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent


def header_version():
    header = (SOURCE / "include" / "variates.h").read_text()
    return re.search(r'^#define VARIATES_VERSION_STRING "([^"]+)"', header, re.M).group(1)


class CMakeBuild(build_ext):
    """Configures, builds and installs the python component of the CMake
    tree into the directory the wheel is made from."""

    def build_extension(self, extension):
        build = Path(self.build_temp).resolve() / "cmake"
        package_root = Path(self.get_ext_fullpath(extension.name)).resolve().parents[1]
        configure = [
            "cmake", "-S", str(SOURCE), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            f"-DPython_EXECUTABLE={sys.executable}",
            "-DVARIATES_BUILD_PYTHON=ON", "-DVARIATES_PYTHON_WHEEL=ON",
            "-DVARIATES_BUILD_TESTS=OFF", "-DVARIATES_BUILD_TOOLS=OFF", "-DVARIATES_BUILD_BENCH=OFF",
        ]
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "variates_python", "-j", jobs], check=True)
        subprocess.run(["cmake", "--install", str(build), "--component", "python",
                        "--prefix", str(package_root)], check=True)


setup(
    version=header_version(),
    ext_modules=[Extension("variates._core", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
