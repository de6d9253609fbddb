// Generated odd daemon answers on an agent's page and the settings page
// (the families and their seeds: odd-data-families.ts).
import { describeOddFamilies } from "./odd-data-families";

describeOddFamilies("team");
