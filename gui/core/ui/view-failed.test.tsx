import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { logCaughtOutsideViews, VIEW_FAILED_TEXT, ViewBoundary } from "./view-failed";

let errors: ReturnType<typeof spyOnErrors>;
const spyOnErrors = () => vi.spyOn(console, "error").mockImplementation(() => {});
beforeEach(() => {
  errors = spyOnErrors();
});
afterEach(cleanup);

const fault = { broken: true };
function Fragile({ label }: { label: string }) {
  if (fault.broken) throw new TypeError("Cannot read properties of null (reading 'name')");
  return <p>{label} drawn</p>;
}

/** The view's own lines, not React's report of the same error. */
const boundaryLines = () => errors.mock.calls.filter(([first]) => typeof first === "string" && first.includes("view failed"));

describe("ViewBoundary", () => {
  beforeEach(() => {
    fault.broken = true;
  });

  it("shows the fixed message in the failed view's place only, and logs the error once under its name", () => {
    render(
      <div>
        <ViewBoundary name="inbox card">
          <Fragile label="inbox" />
        </ViewBoundary>
        <p>the rest of the window</p>
      </div>,
    );
    expect(screen.getByRole("alert").textContent).toContain(VIEW_FAILED_TEXT);
    expect(screen.getByText("the rest of the window")).toBeInTheDocument();
    expect(boundaryLines()).toEqual([["[inbox card] view failed:", expect.any(TypeError)]]);
    // The message is fixed: the error's own text is for the console only.
    expect(document.body.textContent).not.toContain("Cannot read");
  });

  it("draws the view again on Try again", () => {
    render(
      <ViewBoundary name="live feed card">
        <Fragile label="feed" />
      </ViewBoundary>,
    );
    fault.broken = false;
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.getByText("feed drawn")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("draws afresh when one of its keys changes (another panel or route)", () => {
    function Host() {
      const [panel, setPanel] = useState("team");
      return (
        <>
          <button type="button" onClick={() => setPanel("skills")}>
            open skills
          </button>
          <ViewBoundary name={`centre panel ${panel}`} resetKeys={[panel]}>
            <Fragile label={panel} />
          </ViewBoundary>
        </>
      );
    }
    render(<Host />);
    expect(screen.getByRole("alert")).toBeInTheDocument();
    fault.broken = false;
    act(() => fireEvent.click(screen.getByRole("button", { name: "open skills" })));
    expect(screen.getByText("skills drawn")).toBeInTheDocument();
  });

  it("leaves to the boundary what it caught, and logs what other boundaries caught", async () => {
    const { ErrorBoundary } = await import("react-error-boundary");
    const error = new Error("x");
    logCaughtOutsideViews(error, { errorBoundary: new ErrorBoundary({ fallback: null }) });
    expect(errors).not.toHaveBeenCalled();
    logCaughtOutsideViews(error, { errorBoundary: null });
    expect(errors).toHaveBeenCalledWith(error);
  });
});
