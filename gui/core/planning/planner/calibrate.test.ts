// @vitest-environment node
import { describe, expect, it } from "vitest";
import { calibrateExpertise } from "./calibrate";

const words = (n: number) => Array.from({ length: n }, () => "alpha").join(" ");

describe("calibrateExpertise", () => {
  it.each([
    ["nothing given", ["", "", "", ""], 15, "beginner"],
    [
      "three beginner phrases and a question, clamped",
      ["Can you help me build a small game for fun with my friends?", "", "", ""],
      0,
      "beginner",
    ],
    ["CTO title", ["", "CTO", "", ""], 35, "intermediate"],
    ["title containing cto counts as senior", ["", "Doctor", "", ""], 35, "intermediate"],
    ["director", ["", "Director of Sales", "", ""], 35, "intermediate"],
    ["non-technical co-founder", ["I am not technical but I have an idea", "Co-founder", "", ""], 16, "beginner"],
    ["technical founder", ["I build and ship things daily", "Founder", "", ""], 40, "intermediate"],
    ["coordinator contains coo", ["", "Coordinator", "", ""], 23, "beginner"],
    ["professional before junior", ["", "Junior Developer", "", ""], 23, "beginner"],
    ["junior title", ["", "Student", "", ""], 5, "beginner"],
    ["technical terms", ["We run a rest api on postgres with docker and kubernetes", "", "", ""], 70, "expert"],
    ["stock market counts stock too", ["I follow the stock market every day", "", "", ""], 36, "intermediate"],
    ["short terms need whole words", ["the sampler is broken today", "", "", ""], 20, "beginner"],
    ["short terms as words", ["tam sam som analysis done", "", "", ""], 44, "intermediate"],
    ["rest inside interesting", ["this is an interesting little idea", "", "", ""], 18, "beginner"],
    ["digits and questions", ["What is the plan for 2027 launch??", "", "", ""], 5, "beginner"],
    ["more than 30 words", [words(31), "", "", ""], 40, "intermediate"],
    ["more than 60 words", [words(61), "", "", ""], 50, "intermediate"],
    ["two words start low", ["alpha beta", "", "", ""], 15, "beginner"],
    ["peer style", ["", "", "peer", ""], 25, "intermediate"],
    ["ceo style", ["", "", "ceo", ""], 20, "beginner"],
    ["not-sure style", ["", "", "not-sure", ""], 7, "beginner"],
    ["other style", ["", "", "hands-on", ""], 15, "beginner"],
    ["hyphenated name with api", ["", "", "", "my-api"], 28, "intermediate"],
    ["lower-case name with api", ["", "", "", "myapi"], 33, "intermediate"],
    ["capitalised name", ["", "", "", "Myapp"], 20, "beginner"],
    ["all upper case name", ["", "", "", "MYAPP"], 15, "beginner"],
    ["short name still has api", ["", "", "", "api"], 23, "beginner"],
    ["name is trimmed", ["", "", "", "  myapp  "], 25, "intermediate"],
    [
      "clamped at 100",
      ["docker kubernetes terraform redis postgres mongodb nginx graphql oauth jwt sdk", "CTO", "peer", "core-api"],
      100,
      "expert",
    ],
  ] as const)("%s", (_why, [detail, title, style, name], score, level) => {
    expect(calibrateExpertise(detail, title, style, name)).toEqual({ score, level });
  });

  it("treats missing title, style and name as not given", () => {
    expect(calibrateExpertise("")).toEqual({ score: 15, level: "beginner" });
  });
});
