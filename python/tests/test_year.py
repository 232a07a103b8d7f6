"""sorafumi.year(): a year's lists, true instants, holidays and 雑節 as in `sorafumi-cli --json`."""
import pytest

import sorafumi
from conftest import cli_error, cli_json


@pytest.mark.parametrize("year", [-666, -1, 1582, 1873, 1948, 2023, 2100])
def test_year_is_the_command_lines_year(cli, year):
    expected = cli_json(cli, "--eclipses", f"{year}-07-01")
    assert sorafumi.year(year) == {
        "terms": expected["terms"],
        "phases": expected["phases"],
        "precise": expected["precise"],
        "holidays": expected["almanac"]["holidays"],
        "zassetsu": expected["almanac"]["zassetsu"],
        # The day's rise and set, also in the command line's, come from the same theory.
        "ephemeris": expected["ephemeris"],
        "eclipses": expected["almanac"]["eclipses"],
    }


@pytest.mark.parametrize("year", [-667, 2101])
def test_a_year_outside_the_almanac_raises_the_command_lines_message(cli, year):
    with pytest.raises(ValueError) as refused:
        sorafumi.year(year)
    assert str(refused.value) == cli_error(cli, f"{year}-01-01")


def test_a_year_beyond_any_integer_of_the_library_is_named_as_given():
    with pytest.raises(ValueError) as refused:
        sorafumi.year(-10**30)
    assert str(refused.value) == f"year {-10**30} is out of range: the accepted years are -666 to 2100"


@pytest.mark.parametrize("value", ["2023", 2023.0, None, True])
def test_year_of_another_type_raises_type_error(value):
    with pytest.raises(TypeError):
        sorafumi.year(value)
