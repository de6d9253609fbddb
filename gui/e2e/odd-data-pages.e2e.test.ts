// Generated odd daemon answers on the Today, Live and agent health pages
// (the families and their seeds: odd-data-families.ts).
import { describeOddFamilies } from "./odd-data-families";

describeOddFamilies("pages");
