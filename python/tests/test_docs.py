"""The module's docstrings: every function has one, and their examples hold."""
import doctest
import inspect
import os

import sorafumi


def test_every_function_has_a_docstring_that_opens_with_its_signature():
    functions = {name: f for name, f in vars(sorafumi).items() if inspect.isroutine(f) and not name.startswith("_")}
    assert set(functions) == {"day", "convert", "convert_many", "year", "from_lunar", "eras", "names", "frame",
                              "columns"}
    for name, f in functions.items():
        assert f.__doc__ and f.__doc__.startswith(name + "("), name


def test_the_docstrings_examples_give_what_they_show():
    failed, tried = doctest.testmod(sorafumi, extraglobs={"sorafumi": sorafumi}, optionflags=doctest.ELLIPSIS)
    assert tried >= 5 and failed == 0


def test_the_python_documents_examples_give_what_they_show():
    document = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "python.md")
    failed, tried = doctest.testfile(document, module_relative=False, encoding="utf-8",
                                     optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
    assert tried >= 10 and failed == 0
