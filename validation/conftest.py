"""`pytest validation --report FOLDER` also writes the HTML report from the
results of the run, so the checks are drawn once for both."""

from pathlib import Path

RESULTS = {}  # check name -> Result, filled by the tests


def pytest_addoption(parser):
    parser.addoption("--report", metavar="FOLDER", help="write the validation report into FOLDER")


def pytest_sessionfinish(session):
    folder = session.config.getoption("--report")
    if folder:
        import report
        report.write(Path(folder), RESULTS)
