import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { StepFrame } from "./step-frame";
import { focusStepStart } from "./step-keys";

afterEach(cleanup);

const nav = () => ({ back: vi.fn(), save: vi.fn(), next: vi.fn() });

describe("Enter in a step's fields", () => {
  it.each([
    ["a one-line field, Continue enabled", <input aria-label="Field" />, false, false, 1],
    ["a one-line field, Continue disabled", <input aria-label="Field" />, true, false, 0],
    ["a key field", <input aria-label="Field" type="password" />, false, false, 1],
    ["a text area (Enter makes a new line)", <textarea aria-label="Field" />, false, false, 0],
    ["a box to tick", <input aria-label="Field" type="checkbox" />, false, false, 0],
    ["a field while composing", <input aria-label="Field" />, false, true, 0],
  ])("%s", (_why, field, continueDisabled, isComposing, continues) => {
    const steps = nav();
    render(
      <StepFrame eyebrow="Start / Name it" title="Give it a name." nav={steps} continueDisabled={continueDisabled}>
        {field}
      </StepFrame>,
    );
    fireEvent.keyDown(screen.getByLabelText("Field"), { key: "Enter", isComposing });
    expect(steps.next).toHaveBeenCalledTimes(continues);
  });
});

describe("focusStepStart", () => {
  it.each([
    ["a text field first after the heading", <input aria-label="Name" />, "Name"],
    ["a text area first", <textarea aria-label="Idea" />, "Idea"],
    ["a choice first", <button type="button">Build a business</button>, "heading"],
    ["nothing to use", null, "heading"],
  ])("%s", (_why, field, expected) => {
    const { container } = render(
      <StepFrame eyebrow="Start" title="A step" nav={nav()}>
        {field}
      </StepFrame>,
    );
    // jsdom draws nothing: every element counts as shown.
    vi.spyOn(HTMLElement.prototype, "getClientRects").mockReturnValue([{}] as unknown as DOMRectList);
    focusStepStart(container);
    vi.restoreAllMocks();
    const target = expected === "heading" ? screen.getByRole("heading", { name: "A step" }) : screen.getByLabelText(expected);
    expect(document.activeElement).toBe(target);
  });
});
